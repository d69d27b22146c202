/*
 * Previews the selected car's smoke colour, then records the smoke generator as installed and
 * updates the page, all on one CurrentItemChosed message.
 */
#include "garage/shops/InstallDoodzaPurchase.h"

#include <string>

#include "garage/customization/Customizeation_V3.h"
#include "garage/selection/CarSelectionV3.h"
#include "shell/save/DATA.h"

namespace game {

void InstallDoodzaPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
}

void InstallDoodzaPurchase::CurrentItemChosed() {
  const std::string prefix = std::string(DATA::CAR) + DATA::Car_Selected();
  const engine::Color color = DATA::GetBool(prefix + std::string(DATA::Option_DoodzaColored))
                                  ? DATA::GetColor(prefix + std::string(DATA::Option_DoodzaColor))
                                  : engine::Color::White();
  Dravik_CarControllerV3* car = CarSelection ? CarSelection->ShownCar() : nullptr;
  // Without a shown car only the preview is skipped; UpdateUI still records the installation.
  if (auto* look = car ? car->GetComponent<Customizeation_V3>() : nullptr) look->ChangeDoodzaParticleColor(color);
  UpdateUI();
}

void InstallDoodzaPurchase::UpdateUI() {
  const std::string key = std::string(DATA::CAR) + DATA::Car_Selected() + std::string(DATA::Option_InstallDoodza);
  // Two separate entries share this stem: the one ending in "0" holds the installed flag, the bare
  // one is set to 0 below.
  DATA::SetBool(key + "0", true);
  if (BuyOption) BuyOption->SetActive(false);
  if (TextInstalled) TextInstalled->SetActive(true);
  DATA::SetInt(key, 0);
}

}  // namespace game

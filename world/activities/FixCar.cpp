/*
 * Leads the player's car through a repair: FixButton remembers it and takes control, OkFixButton
 * checks the balance and starts the work, and FinishRepair or CloseButton gives control back. They
 * share playerVehicle_, so the car that was taken is the one released, even if the registry's
 * player car has changed since.
 */
#include "world/activities/FixCar.h"

#include "engine/core/GameObject.h"
#include "garage/shops/NotEnoughMoneyDialog.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void FixCar::Awake() {
  OnMessage("FixButton", [this] { FixButton(); });
  OnMessage("OkFixButton", [this] { OkFixButton(); });
  OnMessage("CloseButton", [this] { CloseButton(); });
}

void FixCar::FixButton() {
  Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  Dravik_CarControllerV3* car = registry ? registry->activePlayerVehicle.Get() : nullptr;
  if (car == nullptr) return;
  playerVehicle_ = car;
  car->canControl = false;
  if (FixCarPanel) FixCarPanel->SetActive(true);
}

void FixCar::CloseButton() {
  if (Dravik_CarControllerV3* car = playerVehicle_.Get()) car->canControl = true;
  if (FixCarPanel) FixCarPanel->SetActive(false);
}

void FixCar::OkFixButton() {
  Dravik_CarControllerV3* car = playerVehicle_.Get();
  if (car == nullptr) return;
  const int bank = DATA::GetInt(SavedKeys::kBank);
  // At a price of 0 a balance of 0 passes and -1 is refused.
  if (bank < kPrice) {
    if (NotEnoughMoneyDialog* dialog = NotEnoughMoneyDialog::Instance()) dialog->Show();
    return;
  }
  DATA::SetInt(SavedKeys::kBank, bank - kPrice);
  car->repairNow = true;
  if (LoadingPanel) LoadingPanel->SetActive(true);
  StartCoroutine(FinishRepair());
}

engine::Routine FixCar::FinishRepair() {
  co_await engine::WaitSeconds(kRepairSeconds);
  if (FixCarPanel) FixCarPanel->SetActive(false);
  // Looked up again after the wait, since the car may have been destroyed meanwhile.
  if (Dravik_CarControllerV3* car = playerVehicle_.Get()) car->canControl = true;
  if (LoadingPanel) LoadingPanel->SetActive(false);
}

}  // namespace game

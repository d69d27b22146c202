/*
 * Trigger events follow the player's car through the station: entering records it, staying opens
 * the panel once it is slow enough, and leaving hides the panel. ShowPanel and HidePanel are
 * paired through tookControl_, while inStation_ tells whether the visit is still open for a sale.
 * Closing the panel or paying ends the visit, although the car may still stand in the zone.
 */
#include "world/activities/PompBenzin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "garage/shops/NotEnoughMoneyDialog.h"
#include "shell/save/DATA.h"
#include "shell/save/Price.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void PompBenzin::Awake() {
  OnMessage("TurnOffCar", [this] { TurnOffCar(); });
  OnMessage("ClosePanelPressed", [this] { ClosePanelPressed(); });
  OnMessage("Pay", [this] { Pay(); });
}

Dravik_CarControllerV3* PompBenzin::PlayerCarOf(engine::Collider& other) {
  if (!other.CompareTag(kBodyTag)) return nullptr;
  auto* car = other.GetComponentInParent<Dravik_CarControllerV3>();
  Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  // Other cars carry the same tag, so the registry decides which one is the player's.
  if (car == nullptr || registry == nullptr || registry->activePlayerVehicle.Get() != car) return nullptr;
  return car;
}

void PompBenzin::OnTriggerEnter(engine::Collider& other) {
  if (Dravik_CarControllerV3* car = PlayerCarOf(other)) {
    playerVehicle_ = car;
    inStation_ = true;
  }
}

void PompBenzin::OnTriggerStay(engine::Collider& other) {
  Dravik_CarControllerV3* car = PlayerCarOf(other);
  if (car == nullptr || car != playerVehicle_.Get()) return;
  // After a close or a payment this keeps the panel down until the car enters again.
  if (!inStation_) {
    HidePanel();
  } else if (car->speed < kStoppedSpeed) {
    // Repeats while the car stands here, which swaps the page once the engine has stopped.
    ShowPanel(*car);
  }
}

// A car taken away while stopped (reset, finder) must not leave the panel up and its control taken.
void PompBenzin::OnTriggerExit(engine::Collider& other) {
  Dravik_CarControllerV3* car = PlayerCarOf(other);
  if (car != nullptr && car == playerVehicle_.Get()) HidePanel();
}

void PompBenzin::ShowPanel(Dravik_CarControllerV3& car) {
  if (PompBenzinPanel) PompBenzinPanel->SetActive(true);
  // Control is taken once per showing, however often the stay event repeats.
  if (!tookControl_) {
    car.canControl = false;
    tookControl_ = true;
  }
  if (BeforeTurnOffCar) BeforeTurnOffCar->SetActive(car.engineRunning);
  if (AfterTurnOffCar) AfterTurnOffCar->SetActive(!car.engineRunning);
}

void PompBenzin::HidePanel() {
  if (PompBenzinPanel) PompBenzinPanel->SetActive(false);
  // Without this test, a car leaving without having stopped would be given control that something
  // else had taken.
  if (tookControl_) {
    if (Dravik_CarControllerV3* car = playerVehicle_.Get()) car->canControl = true;
    tookControl_ = false;
  }
}

void PompBenzin::TurnOffCar() {
  if (Dravik_CarControllerV3* car = playerVehicle_.Get()) car->KillEngine();
}

void PompBenzin::ClosePanelPressed() {
  inStation_ = false;
  HidePanel();
}

void PompBenzin::Pay() {
  Dravik_CarControllerV3* car = playerVehicle_.Get();
  if (car == nullptr || !inStation_) return;
  const std::optional<int> price = Price::Parse(DravikPlayerName ? DravikPlayerName->text() : std::string());
  if (!price) {
    engine::Log::Error("PompBenzin: the price text is not a number; nothing is sold");
    return;
  }
  const int bank = DATA::GetInt(SavedKeys::kBank);
  // A balance equal to the price is enough: 10000 against "10,000" leaves 0.
  if (bank < *price) {
    if (NotEnoughMoneyDialog* dialog = NotEnoughMoneyDialog::Instance()) dialog->Show();
    return;
  }
  DATA::SetInt(SavedKeys::kBank, bank - *price);
  // Ends the visit, or the next stay event would open the panel again.
  inStation_ = false;
  HidePanel();
  // A full tank is the car's own capacity.
  car->fuelTank = car->fuelTankCapacity;
}

}  // namespace game

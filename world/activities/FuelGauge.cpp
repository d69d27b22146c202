/*
 * Each frame it decides whether the gauge shows, then copies the fuel share of the player's car to
 * the bar and label. Without such a car both keep their last values.
 */
#include "world/activities/FuelGauge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Find.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void FuelGauge::Start() { canvas_ = engine::FindObjectOfType<Zelmar_EnterExitCharacterUICanvas>(); }

// A map without the on-foot character is always driven.
bool FuelGauge::Driving() const {
  return !canvas_ ||
         (canvas_->displayType == Zelmar_EnterExitCharacterUICanvas::InVehicle && !canvas_->InOtherVehicle());
}

void FuelGauge::Update() {
  if (Group) Group->alpha = Driving() ? 1.f : 0.f;
  Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  Dravik_CarControllerV3* car = registry ? registry->activePlayerVehicle.Get() : nullptr;
  if (car == nullptr) return;
  // Set every frame, so a car the player changes to burns fuel as well.
  car->useFuelConsumption = true;
  const float share = car->fuelTankCapacity > 0 ? std::clamp(car->fuelTank / car->fuelTankCapacity, 0.f, 1.f) : 0.f;
  if (Bar) Bar->SetValueWithoutNotify(share);
  // The label is rebuilt only when the whole percent changes.
  const int percent = static_cast<int>(std::ceil(share * 100.f));
  // The percent is rounded up, so a share of 0.004 shows 1%. Starting shownPercent_ at -1 makes
  // the first value get written.
  if (Label && percent != shownPercent_) {
    shownPercent_ = percent;
    Label->SetText("FUEL " + std::to_string(percent) + "%");
  }
}

}  // namespace game

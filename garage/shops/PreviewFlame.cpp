/*
 * Asks the picker for the car at its selected index on both press and release, and does nothing
 * when there is no picker or car.
 */
#include "garage/shops/PreviewFlame.h"

#include "garage/selection/CarSelectionV3.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace game {

void PreviewFlame::Fields(engine::FieldVisitor& v) { FIELD(v, CarSelection); }

void PreviewFlame::Preview(bool on) {
  const CarSelectionV3* selection = CarSelection.Get();
  Dravik_CarControllerV3* car = selection != nullptr ? selection->SpawnedCar(selection->selectedIndex()) : nullptr;
  if (car != nullptr) car->PreviewFlameOnGarage(on);
}

}  // namespace game

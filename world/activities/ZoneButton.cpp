/*
 * Shows Target while the player's car is in the zone, by counting its colliders in inside_.
 */
#include "world/activities/ZoneButton.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

bool ZoneButton::IsPlayerCar(engine::Collider& other) {
  auto* car = other.GetComponentInParent<Dravik_CarControllerV3>();
  Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  return car != nullptr && registry != nullptr && registry->activePlayerVehicle.Get() == car;
}

void ZoneButton::Start() {
  // Uses the count, so an entry before Start is kept.
  if (Target) Target->SetActive(inside_ > 0);
}

void ZoneButton::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerCar(other)) return;
  ++inside_;
  if (Target) Target->SetActive(true);
}

void ZoneButton::OnTriggerExit(engine::Collider& other) {
  // The zero test stops an exit without a counted entry from driving the count negative.
  if (!IsPlayerCar(other) || inside_ == 0) return;
  // With two colliders inside, the first exit leaves 1 and Target stays.
  if (--inside_ == 0 && Target) Target->SetActive(false);
}

}  // namespace game

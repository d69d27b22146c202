/*
 * Turns engine force into rotor speeds and enables or disables both rotors along with the
 * controller. Either rotor may be unset.
 */
#include "vehicles/flight/HelicopterController.h"

namespace game {

void HelicopterController::EngineForceChanged(float force) {
  // Force 10 gives 800 here and 400 on the tail; the rotor's 3000 limit is reached at 37.5 and 75.
  if (HeliRotorController* main = MainRotorController.Get()) main->SetRotarSpeed(force * 80);
  if (HeliRotorController* tail = SubRotorController.Get()) tail->SetRotarSpeed(force * 40);
}

void HelicopterController::OnEnable() {
  FlightController::OnEnable();
  for (auto* rotor : {MainRotorController.Get(), SubRotorController.Get()})
    if (rotor != nullptr) rotor->SetEnabled(true);
}

void HelicopterController::OnDisable() {
  FlightController::OnDisable();
  for (auto* rotor : {MainRotorController.Get(), SubRotorController.Get()})
    if (rotor != nullptr) rotor->SetEnabled(false);
}

}  // namespace game

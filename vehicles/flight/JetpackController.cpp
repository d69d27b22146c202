/*
 * Shows the exit button on ground contact and hides it otherwise.
 */
#include "vehicles/flight/JetpackController.h"

namespace game {

void JetpackController::GroundChanged(bool onGround) {
  if (engine::GameObject* button = JetpackExitButton.Get()) button->SetActive(onGround);
}

}  // namespace game

/*
 * Makes the "ExitWhenDie" message act as a press of the button.
 */
#include "vehicles/boarding/BoardingButton.h"

namespace game {

void BoardingButton::Awake() {
  OnMessage("ExitWhenDie", [this] { ExitWhenDie(); });
}

}  // namespace game

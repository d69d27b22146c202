/*
 * Boards or leaves the aircraft zone according to the Enter flag, and answers the ExitWhenDie
 * message by calling ExitWhenDie.
 */
#include "vehicles/boarding/EnterPilotButton.h"

namespace game {

void EnterPilotButton::Awake() {
  OnMessage("ExitWhenDie", [this] { ExitWhenDie(); });
}

void EnterPilotButton::Press() {
  EnterExitPilot* zone = Controller.Get();
  if (zone == nullptr) return;
  if (Enter) {
    zone->EntredPilot();
  } else {
    zone->ExitedPilot();
  }
}

}  // namespace game

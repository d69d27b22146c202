/*
 * Boards or leaves the jetpack zone according to the Enter flag, and answers the ExitWhenDie
 * message by calling ExitWhenDie.
 */
#include "vehicles/boarding/EnterJetpackButton.h"

namespace game {

void EnterJetpackButton::Awake() {
  OnMessage("ExitWhenDie", [this] { ExitWhenDie(); });
}

void EnterJetpackButton::Press() {
  EnterExitJectpack* zone = Controller.Get();
  if (zone == nullptr) return;
  if (Enter) {
    zone->EntredJetpack();
  } else {
    zone->ExitedJetpack();
  }
}

}  // namespace game

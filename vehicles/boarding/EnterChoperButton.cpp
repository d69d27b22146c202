#include "vehicles/boarding/EnterChoperButton.h"

namespace game {

void EnterChoperButton::Awake() {
  OnMessage("ExitWhenDie", [this] { ExitWhenDie(); });
}

void EnterChoperButton::Press() {
  EnterExitChoper* zone = Controller.Get();
  if (zone == nullptr || WhatVhicle != "chopper") return;
  if (Enter) {
    zone->EntredChoper();
  } else {
    zone->ExitedChoper();
  }
}

}  // namespace game

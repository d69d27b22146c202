#include "vehicles/boarding/EnterChoperButton.h"

namespace game {

void EnterChoperButton::Awake() {
  OnMessage("ExitWhenDie", [this] { ExitWhenDie(); });
}

void EnterChoperButton::Press() {
  if (WhatVhicle == "chopper") {
    EnterExitChoper* zone = Controller.Get();
    if (zone == nullptr) return;
    if (Enter) {
      zone->EntredChoper();
    } else {
      zone->ExitedChoper();
    }
    return;
  }
  EnterExitTank* tank = EnterTank.Get();
  if (tank == nullptr) return;
  if (Enter) {
    tank->EntredTank();
  } else {
    tank->TryExit();
  }
}

}  // namespace game

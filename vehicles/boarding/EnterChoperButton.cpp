#include "vehicles/boarding/EnterChoperButton.h"

namespace game {

void EnterChoperButton::Awake() {
  OnMessage("ExitWhenDie", [this] { ExitWhenDie(); });
}

void EnterChoperButton::Press() {
  if (WhatVhicle != "tank") return;
  EnterExitTank* tank = EnterTank.Get();
  if (tank == nullptr) return;
  if (Enter) {
    tank->EntredTank();
  } else {
    tank->TryExit();
  }
}

}  // namespace game

/*
 * Sends a press to the helicopter's zone when the text is exactly "chopper", and to the tank's for
 * any other text.
 */
#include "vehicles/boarding/EnterChoperButton.h"

namespace game {

void EnterChoperButton::Press() {
  if (WhatVhicle == "chopper") {
    PressOn(Controller.Get(), &EnterExitChoper::EntredChoper, &EnterExitChoper::ExitedChoper);
  } else {
    PressOn(EnterTank.Get(), &EnterExitTank::EntredTank, &EnterExitTank::TryExit);
  }
}

}  // namespace game

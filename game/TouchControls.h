#pragma once
// Switches every vehicle to its on-screen controls, as on a phone: the cars and bikes read
// the vehicle settings, the tank its own. The desktop ships with the keyboard.
namespace game {

void UseTouchControls();

}  // namespace game

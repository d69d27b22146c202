#pragma once
// The keyboard as a driver of a car: reads the keys and axes the vehicle settings name and
// writes the car's inputs and switches, the same ones the on-screen controls and an AI
// driver write. Called by the car each frame while it is under the player's control.
namespace game {

class Dravik_CarControllerV3;
class Dravik_Settings;

class CarKeyboardInput {
 public:
  static void Read(Dravik_CarControllerV3& car, const Dravik_Settings& settings);
};

}  // namespace game

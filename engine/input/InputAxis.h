#pragma once
// One named axis or button of the keyboard map. A button is an axis with only a
// positive key; held, went-down and went-up of a name look at all of its keys.
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

enum class AxisSource {
  Keys,         // eases toward -1, 0 or 1 by the held keys
  MouseX,       // this frame's mouse motion, pixels × sensitivity
  MouseY,
  ScrollWheel,  // this frame's vertical scroll × sensitivity
};

struct InputAxis {
  std::string name;
  AxisSource source = AxisSource::Keys;
  std::vector<KeyCode> positive;
  std::vector<KeyCode> negative;
  float gravity = 3.f;      // units per second back toward 0 while no key is held
  float sensitivity = 3.f;  // keys: units per second toward the held side; mouse: scale
  float dead = 0.001f;      // smaller values read 0
  bool snap = true;         // pressing the opposite side jumps to 0 first
  bool invert = false;
};

}  // namespace engine

#pragma once
// One thing that happened to an input device. The window's SDL events, injected test
// input and input scripts are all turned into these and take the same path into the
// input state. Positions are screen pixels with the origin at the bottom left, y up.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class InputEventType {
  KeyDown,            // key (mouse buttons included)
  KeyUp,              // key
  MouseMove,          // position; motion = relative movement (differs from the position change while locked)
  MouseWheel,         // motion = scroll amount, y positive away from the user
  TouchDown,          // finger, position
  TouchMove,          // finger, position
  TouchUp,            // finger, position
  TouchCancel,        // finger
  Tilt,               // acceleration, in units of g
  FocusLost,          // the window lost the keyboard: everything held is let go
  VirtualAxis,        // name, value
  VirtualButtonDown,  // name
  VirtualButtonUp,    // name
  Text,               // name = the characters typed, UTF-8 (the keyboard layout applied)
};

struct InputEvent {
  InputEventType type = InputEventType::KeyDown;
  KeyCode key = KeyCode::None;
  std::int64_t finger = 0;
  Vec2 position{0.f};
  Vec2 motion{0.f};
  Vec3 acceleration{0.f};
  std::string name;
  float value = 0.f;

  static InputEvent Key(KeyCode key, bool down) {
    InputEvent e;
    e.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
    e.key = key;
    return e;
  }
  static InputEvent MouseMove(Vec2 position, Vec2 motion) {
    InputEvent e;
    e.type = InputEventType::MouseMove;
    e.position = position;
    e.motion = motion;
    return e;
  }
  static InputEvent MouseWheel(Vec2 scroll) {
    InputEvent e;
    e.type = InputEventType::MouseWheel;
    e.motion = scroll;
    return e;
  }
  static InputEvent Touch(InputEventType type, std::int64_t finger, Vec2 position) {
    InputEvent e;
    e.type = type;
    e.finger = finger;
    e.position = position;
    return e;
  }
  static InputEvent Tilt(Vec3 acceleration) {
    InputEvent e;
    e.type = InputEventType::Tilt;
    e.acceleration = acceleration;
    return e;
  }
  static InputEvent FocusLost() {
    InputEvent e;
    e.type = InputEventType::FocusLost;
    return e;
  }
  static InputEvent VirtualAxis(std::string name, float value) {
    InputEvent e;
    e.type = InputEventType::VirtualAxis;
    e.name = std::move(name);
    e.value = value;
    return e;
  }
  static InputEvent Text(std::string utf8) {
    InputEvent e;
    e.type = InputEventType::Text;
    e.name = std::move(utf8);
    return e;
  }
  static InputEvent VirtualButton(std::string name, bool down) {
    InputEvent e;
    e.type = down ? InputEventType::VirtualButtonDown : InputEventType::VirtualButtonUp;
    e.name = std::move(name);
    return e;
  }
};

}  // namespace engine

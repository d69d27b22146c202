#pragma once
// The desktop's stand-in for a phone's tilt sensor: holding a key rolls the "device"
// toward that side, letting go rolls it back flat. The device lies face up, so at rest
// the acceleration reads (0, 0, -1) g; rolled by an angle a to the right it reads
// (sin a, 0, -cos a), which is what tilt steering reads from a phone.
#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {

class KeyboardTilt {
 public:
  struct Settings {
    KeyCode left = KeyCode::LeftBracket;
    KeyCode right = KeyCode::RightBracket;
    float maximumAngle = 90.f;  // degrees of roll either way
    float speed = 180.f;        // degrees per second, while held and on the way back
  };

  KeyboardTilt() = default;
  explicit KeyboardTilt(Settings settings) : settings_(settings) {}

  // deltaTime in real seconds.
  void Update(const InputState& state, float deltaTime);
  float Angle() const { return angle_; }
  Vec3 Acceleration() const;

 private:
  Settings settings_;
  float angle_ = 0.f;
};

}  // namespace engine

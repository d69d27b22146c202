#pragma once
// The model behind an on-screen steering wheel: the player grabs it and drags around
// its centre; the wheel turns by the angle the pointer sweeps about the centre, up to
// the maximum angle either way, and turns back to straight once let go.
// Angles are degrees, positive clockwise on screen (steering right).
#include "engine/core/Math.h"

namespace engine {

class VirtualSteeringWheel {
 public:
  struct Settings {
    float maximumAngle = 270.f;      // degrees either way
    float returnSpeed = 400.f;       // degrees per second back to straight once released
    float centreDeadZoneRadius = 5.f;  // pixels; a pointer this close to the centre gives no direction
  };

  VirtualSteeringWheel() = default;
  explicit VirtualSteeringWheel(Settings settings) : settings_(settings) {}

  // Screen pixels, origin bottom left; centre is the wheel's centre on screen.
  void Press(Vec2 pointer, Vec2 centre);
  void Drag(Vec2 pointer, Vec2 centre);
  void Release();
  // Turns back toward straight while released; deltaTime in real seconds.
  void Update(float deltaTime);

  bool Pressed() const { return pressed_; }
  float Angle() const { return angle_; }
  // Angle / maximumAngle, in -1..1.
  float Input() const;

 private:
  Settings settings_;
  bool pressed_ = false;
  bool hasDirection_ = false;
  Vec2 lastDirection_{0.f};
  float angle_ = 0.f;
};

}  // namespace engine

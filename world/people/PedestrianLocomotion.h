#pragma once
// Drives a pedestrian's locomotion floats ("Speed", "AngularSpeed", "Direction") with
// damping chosen by where layer 0 is: speed snaps in idle, angular speed eases while walking
// or blending, and the direction holds through turns so a turn that has begun is finished.
#include "engine/anim/Animator.h"

namespace game {

class PedestrianLocomotion {
 public:
  explicit PedestrianLocomotion(engine::Animator& animator);

  float speedDampTime = 0.1f;          // s
  float angularSpeedDampTime = 0.25f;  // s
  float directionResponseTime = 0.2f;  // s

  // `speed` in m/s, `direction` in degrees (right positive).
  void UpdateLocomotion(float speed, float direction);

 private:
  engine::Ref<engine::Animator> animator_;
  int speedHash_, angularSpeedHash_, directionHash_;
};

}  // namespace game

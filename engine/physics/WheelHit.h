#pragma once
// A wheel's contact with the ground, as of the last physics step.
#include "engine/core/Math.h"

namespace engine {

class Collider;

struct WheelHit {
  Vec3 point{0.f};        // where the tyre touches the ground
  Vec3 normal{0.f};       // of the ground there
  Vec3 forwardDir{0.f};   // the tyre's rolling direction along the ground
  Vec3 sidewaysDir{0.f};  // to the tyre's right along the ground
  float force = 0;        // suspension force pressing the tyre down (N)
  // 2.5 × the slip ratio; positive while the wheel spins faster than the ground passes.
  float forwardSlip = 0;
  // 2.5 × the slip angle (rad); positive while the tyre slides to its right.
  float sidewaysSlip = 0;
  Collider* collider = nullptr;
};

}  // namespace engine

/*
 * Adds speed times frame time to a running angle each frame and writes it over one component of
 * the rest rotation taken in Awake.
 */
#include "vehicles/flight/HeliRotorController.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

void HeliRotorController::SetRotarSpeed(float degreesPerSecond) {
  // A negative speed becomes 0, so the rotor stops rather than reverses.
  rotarSpeed_ = std::clamp(degreesPerSecond, 0.f, kMaxSpeed);
}

void HeliRotorController::Awake() { defaultRotation_ = transform().LocalEulerAngles(); }

void HeliRotorController::Update() {
  // Wrapping keeps the angle small: 355 plus 3000 * 0.02 gives 415, stored as 55.
  rotateDegree_ = engine::math::Repeat(rotateDegree_ + rotarSpeed_ * engine::Time::DeltaTime(), 360.f);
  engine::Vec3 angles = defaultRotation_;
  angles[static_cast<int>(RotateAxis)] = rotateDegree_;
  transform().SetLocalEulerAngles(angles);
}

}  // namespace game

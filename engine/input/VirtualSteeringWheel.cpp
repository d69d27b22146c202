/*
 * Adds up the pointer's sweeps between successive drags into a clamped angle. Press only records a
 * starting direction, so grabbing the rim anywhere doesn't turn the wheel.
 */
#include "engine/input/VirtualSteeringWheel.h"

#include <cmath>

namespace engine {

void VirtualSteeringWheel::Press(Vec2 pointer, Vec2 centre) {
  pressed_ = true;
  hasDirection_ = false;
  Drag(pointer, centre);
}

void VirtualSteeringWheel::Drag(Vec2 pointer, Vec2 centre) {
  if (!pressed_) return;
  const Vec2 offset = pointer - centre;
  // The last direction is kept, so a drag across the centre counts its sweep on leaving the dead
  // zone.
  if (glm::length(offset) <= settings_.centreDeadZoneRadius) return;
  const Vec2 direction = glm::normalize(offset);
  if (hasDirection_) {
    // Signed sweep from the last direction, in -180..180; clockwise (y up) is positive.
    const float cross = lastDirection_.x * direction.y - lastDirection_.y * direction.x;
    const float dot = glm::dot(lastDirection_, direction);
    // From up (0, 1) to right (1, 0), cross is -1 and dot 0, so the sweep is +90.
    const float sweep = -std::atan2(cross, dot) * math::kRad2Deg;
    angle_ = math::Clamp(angle_ + sweep, -settings_.maximumAngle, settings_.maximumAngle);
  }
  lastDirection_ = direction;
  hasDirection_ = true;
}

void VirtualSteeringWheel::Release() {
  pressed_ = false;
  hasDirection_ = false;
}

void VirtualSteeringWheel::Update(float deltaTime) {
  if (!pressed_) angle_ = math::MoveTowards(angle_, 0.f, settings_.returnSpeed * deltaTime);
}

float VirtualSteeringWheel::Input() const {
  return settings_.maximumAngle > 0.f ? angle_ / settings_.maximumAngle : 0.f;
}

}  // namespace engine

/*
 * Eases a roll angle toward the held side and turns it into a gravity direction; with both keys
 * held they cancel and the angle levels out.
 */
#include "engine/input/KeyboardTilt.h"

#include <cmath>

namespace engine {

void KeyboardTilt::Update(const InputState& state, float deltaTime) {
  const float direction = (state.Key(settings_.right) ? 1.f : 0.f) - (state.Key(settings_.left) ? 1.f : 0.f);
  angle_ = math::MoveTowards(angle_, direction * settings_.maximumAngle, settings_.speed * deltaTime);
}

Vec3 KeyboardTilt::Acceleration() const {
  const float radians = angle_ * math::kDeg2Rad;
  return {std::sin(radians), 0.f, -std::cos(radians)};
}

}  // namespace engine

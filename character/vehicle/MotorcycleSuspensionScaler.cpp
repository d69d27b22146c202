/*
 * Places and stretches a fork part once per frame from the wheel's current position, taking the
 * collider's pose first and the plain object only when there is no collider; with neither, the
 * transform stays untouched.
 */
#include "character/vehicle/MotorcycleSuspensionScaler.h"

namespace game {

using engine::Vec3;
namespace math = engine::math;

void MotorcycleSuspensionScaler::LateUpdate() {
  Vec3 wheel;
  if (engine::WheelCollider* w = WheelColliderTarget.Get()) {
    engine::Quat unused;
    w->GetWorldPose(wheel, unused);
  } else if (engine::GameObject* t = WheelTarget.Get()) {
    wheel = t->transform().Position();
  } else {
    return;
  }
  wheel += math::Up() * HeightOffset;
  const Vec3 from = transform().Position();
  if (LookAt) {
    const Vec3 up = HandleBarForwardDirection ? HandleBarForwardDirection->transform().Up() : math::Up();
    const Vec3 towards = InvertLookAt ? from - wheel : wheel - from;
    // A direction of nearly zero length has no usable heading, so the last rotation is kept.
    if (math::Magnitude(towards) > 1e-4f) transform().SetRotation(math::LookRotation(towards, up));
  }
  if (Scale) {
    float length = math::Distance(from, wheel) + LenghtOffset;
    if (MaxDistance > 0) length = std::min(length, MaxDistance);
    const Vec3 s = transform().LocalScale();
    // Only z changes. The floor keeps the scale positive: distance 0.6 with offset -0.7 gives
    // -0.1, stored as 0.01.
    transform().SetLocalScale({s.x, s.y, std::max(length, 0.01f)});
  }
}

}  // namespace game

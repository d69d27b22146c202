/*
 * Compares the object's rotation with the last one used and writes to the materials only after a
 * turn.
 */
#include "world/time/Wind.h"

#include "engine/core/Transform.h"

namespace game {

void Wind::Update() {
  const engine::Quat now = transform().Rotation();
  // last_ starts as all zeros, so the first dot is 0 and the first update writes.
  if (glm::dot(now, last_) > kSameRotation || animatedMaterials.empty()) return;
  last_ = now;
  const engine::Vec3 forward = transform().Forward();
  for (const auto& material : animatedMaterials) {
    if (material) material->SetVector(kProperty, engine::Vec4(forward.x * Factor, 0, forward.z * Factor, 0));
  }
}

}  // namespace game

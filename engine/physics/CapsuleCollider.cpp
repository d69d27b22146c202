/*
 * Turns the capsule's settings into a Bullet shape sized by the world scale, and hashes them so
 * that a change can be noticed.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/ShapeHash.h"

namespace engine {

void CapsuleCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  FIELD(v, center);
  FIELD(v, radius);
  FIELD(v, height);
  FIELD(v, direction);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vec3& scale, bool) const {
  const int axis = math::Clamp(direction, 0, 2);
  const Vec3 s = glm::abs(scale);
  const float along = s[axis];
  // The larger cross scale sizes the radius, the axis scale the height: radius 0.5, height 2 and
  // scale (2, 3, 1) along Y give r 1, h 6 and a cylinder of 4.
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float r = std::max(std::fabs(radius) * across, 1e-4f);
  const float h = std::fabs(height) * along;
  // A NaN radius gets through the std::max above, being its first argument, and is caught here.
  if (!std::isfinite(r) || !std::isfinite(h)) {
    Log::Error(Str("CapsuleCollider on '", gameObject().Name(), "' has a size that is not finite"));
    return nullptr;
  }
  // A height shorter than the diameter leaves a sphere.
  const float cylinder = std::max(0.f, h - 2 * r);
  switch (axis) {
    case X: return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case Z: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default: return std::make_unique<btCapsuleShape>(r, cylinder);
  }
}

size_t CapsuleCollider::ShapeHash() const {
  size_t h = 3;
  HashCombine(h, radius);
  HashCombine(h, height);
  HashCombine(h, static_cast<float>(direction));
  // BuildShape ignores the center, but moving it must still change the hash.
  HashCombine(h, center);
  return h;
}

}  // namespace engine

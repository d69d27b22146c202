/*
 * Builds a Bullet sphere from the radius and the object's scale, and hashes the settings so that a
 * change is noticed.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/ShapeHash.h"

namespace engine {

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  FIELD(v, center);
  FIELD(v, radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vec3& scale, bool) const {
  // Absolute values make mirrored scales work: radius 0.5 under scale (1, -3, 2) gives 1.5.
  const float r = std::fabs(radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  if (!std::isfinite(r)) {
    Log::Error(Str("SphereCollider on '", gameObject().Name(), "' has a radius that is not finite"));
    return nullptr;
  }
  // The floor keeps a zero radius or scale from making an empty sphere.
  return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
}

size_t SphereCollider::ShapeHash() const {
  size_t h = 2;
  HashCombine(h, radius);
  HashCombine(h, center);
  return h;
}

}  // namespace engine

/*
 * Turns a box's size and scale into a Bullet box shape, and hashes its fields so that a change
 * rebuilds it.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeHash.h"

namespace engine {

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  FIELD(v, center);
  FIELD(v, size);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vec3& scale, bool) const {
  // Bullet takes half extents, and a mirrored scale must not make them negative: size 2 at scale
  // -3 gives 3.
  const Vec3 half = glm::abs(size * scale) * 0.5f;
  if (!math::IsFinite(half)) {
    Log::Error(Str("BoxCollider on '", gameObject().Name(), "' has a size that is not finite"));
    return nullptr;
  }
  const Vec3 safe = glm::max(half, Vec3(1e-4f));
  auto shape = std::make_unique<btBoxShape>(bullet::ToBt(safe));
  // Bullet keeps the margin inside the box; small boxes need a margin that fits.
  shape->setMargin(std::min({0.04f, safe.x * 0.5f, safe.y * 0.5f, safe.z * 0.5f}));
  return shape;
}

// Scale is left out because PhysicsWorld::SyncCollider compares it separately; a changed center
// alone still forces a rebuild.
size_t BoxCollider::ShapeHash() const {
  size_t h = 1;
  HashCombine(h, size);
  HashCombine(h, center);
  return h;
}

}  // namespace engine

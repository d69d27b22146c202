/*
 * Enters a collider into the physics world when it is enabled, takes it out when it is disabled or
 * destroyed, and answers bounds, containment and nearest-point queries. The queries read the shape
 * already built, not the size settings, so a changed size shows only after a rebuild. Without a
 * shape they fall back on the transform's position, or on false for containment.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  // Covers a collider destroyed while still registered. The derived part is already gone here, so
  // Remove must not reach the pure virtuals BuildShape and ShapeHash.
  if (world_ != nullptr) world_->Remove(*this);
}

void Collider::Fields(FieldVisitor& v) {
  FIELD(v, isTrigger);
  FIELD(v, sharedMaterial);
}

void Collider::OnEnable() {
  PhysicsWorld::Current().Add(*this);
  Listen(transform());
}

void Collider::OnDisable() {
  StopListening();
  if (world_ != nullptr) world_->Remove(*this);
}

void Collider::OnTransformChanged() {
  // A collider of a body is checked with its body at every sync anyway.
  if (world_ != nullptr && body_ == nullptr) world_->Mark(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return body_; }

namespace {
// Where the physics world has the collider's shape.
btTransform ShapePose(const Collider& c, const btCollisionObject* object, const Vec3& center) {
  // A collider inside a body's compound has no object of its own, so its pose comes from the live
  // transform. The center is scaled before it is rotated: (0, 1, 0) at scale 2 lies 2 m along the
  // object's own Y.
  if (object != nullptr) return object->getWorldTransform();
  const Transform& t = c.transform();
  return bullet::ToBt(t.Position() + t.Rotation() * (center * t.LossyScale()), t.Rotation());
}
}  // namespace

Vec3 Collider::BoundsMin() const {
  if (!shape_) return transform().Position();
  btVector3 min, max;
  shape_->getAabb(ShapePose(*this, object_.get(), ShapeCenter()), min, max);
  return bullet::FromBt(min);
}

Vec3 Collider::BoundsMax() const {
  if (!shape_) return transform().Position();
  btVector3 min, max;
  shape_->getAabb(ShapePose(*this, object_.get(), ShapeCenter()), min, max);
  return bullet::FromBt(max);
}

bool Collider::Contains(const Vec3& point) const {
  if (!shape_) return false;
  const btVector3 local = ShapePose(*this, object_.get(), ShapeCenter()).invXform(bullet::ToBt(point));
  switch (shape_->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 half = static_cast<const btBoxShape&>(*shape_).getHalfExtentsWithMargin();
      return std::fabs(local.x()) <= half.x() && std::fabs(local.y()) <= half.y() && std::fabs(local.z()) <= half.z();
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return local.length() <= static_cast<const btSphereShape&>(*shape_).getRadius();
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(*shape_);
      const int axis = capsule.getUpAxis();
      // Builds the nearest point of the core segment: off-axis coordinates become 0, the axis one
      // is clamped. With half height 0.5 and radius 0.5, the point (0, 0.9, 0) is 0.4 from (0,
      // 0.5, 0), so inside.
      btVector3 nearest = local;
      for (int i = 0; i < 3; ++i) {
        if (i != axis) nearest[i] = 0;
      }
      nearest[axis] = btClamped(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
      return (local - nearest).length() <= capsule.getRadius();
    }
    // ClosestPoint returns its argument unchanged for a point inside or touching, so an exact
    // comparison is enough.
    default:
      // Other convex shapes are small hulls: ask GJK. Concave shapes have no inside.
      return shape_->isConvex() && ClosestPoint(point) == point;
  }
}

Vec3 Collider::ClosestPoint(const Vec3& position) const {
  // A concave shape is answered with the nearest point of its bounding box.
  if (!shape_ || !shape_->isConvex()) return glm::clamp(position, BoundsMin(), BoundsMax());
  const btTransform pose = ShapePose(*this, object_.get(), ShapeCenter());
  // GJK measures between two convex shapes, so the query point becomes a sphere of radius zero.
  btSphereShape point(0.f);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver epa;
  btGjkPairDetector gjk(static_cast<const btConvexShape*>(shape_.get()), &point, &simplex, &epa);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = pose;
  input.m_transformB = btTransform(btQuaternion::getIdentity(), bullet::ToBt(position));
  btPointCollector result;
  gjk.getClosestPoints(input, result, nullptr);
  // Zero or less means touching or inside. Otherwise the sum below steps from the query point back
  // to the surface: for a unit sphere at the origin and position (3, 0, 0), distance 2 along (-1,
  // 0, 0) gives (1, 0, 0).
  if (!result.m_hasResult || result.m_distance <= 0) return position;
  // The collector reports the point on B and the normal from A to B.
  return bullet::FromBt(result.m_pointInWorld + result.m_normalOnBInWorld * result.m_distance);
}

}  // namespace engine

// Ray, sphere-cast and overlap queries of the physics world.
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using bullet::FromBt;
using bullet::ToBt;

// Longest query, so that an infinite distance stays finite inside Bullet.
constexpr float kMaxQueryDistance = 1e5f;

// The child of a compound that a hit refers to (Bullet names it by the triangle index).
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info != nullptr && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}

RaycastHit MakeHit(Collider& c, const Vec3& point, const Vec3& normal, float distance) {
  RaycastHit hit;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = &c;
  hit.rigidbody = c.attachedRigidbody();
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.transform();
  return hit;
}

// Checks the cast's inputs; false (logged) when they cannot make a query.
bool CastInputs(const char* what, const Vec3& origin, Vec3& direction, float& maxDistance) {
  if (!math::IsFinite(origin) || !math::IsFinite(direction) || std::isnan(maxDistance)) {
    Log::Error(Str("Physics.", what, ": origin, direction and distance must be finite numbers"));
    return false;
  }
  const float length = math::Magnitude(direction);
  if (length < 1e-12f || maxDistance < 0) return false;
  direction /= length;
  maxDistance = std::min(maxDistance, kMaxQueryDistance);
  return true;
}

// Collects the nearest accepted hit of each collider along a ray.
struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(const PhysicsWorld& w, const Vec3& o, const Vec3& d, float len, uint32_t m, bool t, bool a)
      : world(w), origin(o), direction(d), length(len), mask(m), triggers(t), all(a) {
    m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = world.ColliderOf(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
    if (c == nullptr || !world.Accepts(*c, mask, triggers)) return m_closestHitFraction;
    if (ignore != nullptr && c->attachedRigidbody() == ignore) return m_closestHitFraction;
    // A ray that starts inside a collider does not see it.
    if (c->ClosestPoint(origin) == origin) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const float distance = r.m_hitFraction * length;
    auto [it, added] = nearest.try_emplace(c, MakeHit(*c, origin + direction * distance, FromBt(n.normalized()), distance));
    if (!added && distance < it->second.distance) {
      it->second = MakeHit(*c, origin + direction * distance, FromBt(n.normalized()), distance);
    }
    m_collisionObject = r.m_collisionObject;
    if (!all) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    return m_closestHitFraction;
  }
  const PhysicsWorld& world;
  Vec3 origin, direction;
  float length;
  uint32_t mask;
  bool triggers, all;
  const Rigidbody* ignore = nullptr;
  std::unordered_map<Collider*, RaycastHit> nearest;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(const PhysicsWorld& w, const Vec3& o, const Vec3& d, float len, uint32_t m, bool t, bool a)
      : world(w), origin(o), direction(d), length(len), mask(m), triggers(t), all(a) {}
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = world.ColliderOf(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
    if (c == nullptr || !world.Accepts(*c, mask, triggers)) return m_closestHitFraction;
    // Colliders the sphere overlaps at its start are not hits.
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const float distance = r.m_hitFraction * length;
    const RaycastHit hit = MakeHit(*c, FromBt(r.m_hitPointLocal), FromBt(n.normalized()), distance);
    auto [it, added] = nearest.try_emplace(c, hit);
    if (!added && distance < it->second.distance) it->second = hit;
    if (!all) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    return m_closestHitFraction;
  }
  const PhysicsWorld& world;
  Vec3 origin, direction;
  float length;
  uint32_t mask;
  bool triggers, all;
  std::unordered_map<Collider*, RaycastHit> nearest;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const PhysicsWorld& w, uint32_t m, bool t) : world(w), mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    if (point.getDistance() > 0) return 0;
    // Bullet may hand the probe over on either side.
    const bool probeFirst = a->getCollisionObject() == probe;
    const btCollisionObjectWrapper* other = probeFirst ? b : a;
    const int index = probeFirst ? indexB : indexA;
    Collider* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
    if (c == nullptr) c = world.ColliderOf(other->getCollisionObject(), index);
    if (c == nullptr || !world.Accepts(*c, mask, triggers)) return 0;
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const PhysicsWorld& world;
  uint32_t mask;
  bool triggers;
  const btCollisionObject* probe = nullptr;
  std::vector<Collider*> found;
};

std::vector<RaycastHit> Sorted(std::unordered_map<Collider*, RaycastHit>& hits) {
  std::vector<RaycastHit> out;
  out.reserve(hits.size());
  for (auto& [c, hit] : hits) out.push_back(hit);
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance,
                           uint32_t layerMask, QueryTriggerInteraction triggers) {
  Vec3 dir = direction;
  if (!CastInputs("Raycast", origin, dir, maxDistance)) return false;
  SyncIfStale();
  RayCollector collector(*this, origin, dir, maxDistance, layerMask, HitsTriggers(triggers), false);
  world_->rayTest(ToBt(origin), ToBt(origin + dir * maxDistance), collector);
  const std::vector<RaycastHit> hits = Sorted(collector.nearest);
  if (hits.empty()) return false;
  if (hit != nullptr) *hit = hits.front();
  return true;
}

bool PhysicsWorld::RaycastIgnoring(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                                   const Rigidbody* ignore, RaycastHit& hit) {
  Vec3 dir = direction;
  if (!CastInputs("Raycast", origin, dir, maxDistance)) return false;
  SyncIfStale();
  RayCollector collector(*this, origin, dir, maxDistance, layerMask, false, false);
  collector.ignore = ignore;
  world_->rayTest(ToBt(origin), ToBt(origin + dir * maxDistance), collector);
  const std::vector<RaycastHit> hits = Sorted(collector.nearest);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction triggers) {
  Vec3 dir = direction;
  if (!CastInputs("RaycastAll", origin, dir, maxDistance)) return {};
  SyncIfStale();
  RayCollector collector(*this, origin, dir, maxDistance, layerMask, HitsTriggers(triggers), true);
  world_->rayTest(ToBt(origin), ToBt(origin + dir * maxDistance), collector);
  return Sorted(collector.nearest);
}

namespace {
template <class Collect>
void Sweep(btDiscreteDynamicsWorld& world, const Vec3& origin, float radius, const Vec3& dir, float distance,
           Collect& collector) {
  btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * distance));
  world.convexSweepTest(&sphere, from, to, collector);
}
}  // namespace

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit,
                              float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
  Vec3 dir = direction;
  if (!CastInputs("SphereCast", origin, dir, maxDistance)) return false;
  if (!(radius > 0) || !std::isfinite(radius)) return Raycast(origin, dir, hit, maxDistance, layerMask, triggers);
  SyncIfStale();
  SweepCollector collector(*this, origin, dir, maxDistance, layerMask, HitsTriggers(triggers), false);
  Sweep(*world_, origin, radius, dir, maxDistance, collector);
  const std::vector<RaycastHit> hits = Sorted(collector.nearest);
  if (hits.empty()) return false;
  if (hit != nullptr) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                                    float maxDistance, uint32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
  Vec3 dir = direction;
  if (!CastInputs("SphereCastAll", origin, dir, maxDistance)) return {};
  if (!(radius > 0) || !std::isfinite(radius)) return RaycastAll(origin, dir, maxDistance, layerMask, triggers);
  SyncIfStale();
  SweepCollector collector(*this, origin, dir, maxDistance, layerMask, HitsTriggers(triggers), true);
  Sweep(*world_, origin, radius, dir, maxDistance, collector);
  return Sorted(collector.nearest);
}

namespace {
std::vector<Collider*> Overlap(PhysicsWorld& world, btCollisionShape& shape, const btTransform& pose,
                               uint32_t layerMask, bool triggers) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapCollector collector(world, layerMask, triggers);
  collector.probe = &probe;
  world.Bullet().contactTest(&probe, collector);
  return collector.found;
}
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  if (!math::IsFinite(center) || !std::isfinite(radius)) {
    Log::Error("Physics.OverlapSphere: centre and radius must be finite numbers");
    return {};
  }
  if (radius < 0) return {};
  SyncIfStale();
  btSphereShape sphere(std::max(radius, 1e-4f));
  return Overlap(*this, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask,
                 HitsTriggers(triggers));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                                uint32_t layerMask, QueryTriggerInteraction triggers) {
  if (!math::IsFinite(center) || !math::IsFinite(halfExtents) || !math::IsFinite(orientation)) {
    Log::Error("Physics.OverlapBox: centre, size and rotation must be finite numbers");
    return {};
  }
  SyncIfStale();
  const Vec3 half = glm::max(glm::abs(halfExtents), Vec3(1e-4f));
  btBoxShape box(ToBt(half));
  box.setMargin(std::min({0.04f, half.x, half.y, half.z}));
  return Overlap(*this, box, ToBt(center, math::Normalize(orientation)), layerMask, HitsTriggers(triggers));
}

}  // namespace engine

// Ray, sphere-cast and overlap queries of the physics world.
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionObjectKind.h"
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
  // Bullet marks a compound's child with shape part -1 and puts the child's index in the triangle
  // field. Mesh and terrain hits carry a real part number, and plain shapes may have no info at
  // all; both give -1, meaning the object as a whole.
  return info != nullptr && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}

// A collider that belongs to a body reports the body's transform, not its own. The exact part hit
// is still available through `collider`.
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
  // Only NaN is refused as a distance: infinity is a normal argument and is cut to the longest
  // query below.
  if (!math::IsFinite(origin) || !math::IsFinite(direction) || std::isnan(maxDistance)) {
    Log::Error(Str("Physics.", what, ": origin, direction and distance must be finite numbers"));
    return false;
  }
  const float length = math::Magnitude(direction);
  // A zero direction or a negative distance counts as a plain miss and is not logged.
  if (length < 1e-12f || maxDistance < 0) return false;
  // From here on the direction has length 1, so distances along the ray are world units: (0,0,5)
  // becomes (0,0,1).
  direction /= length;
  maxDistance = std::min(maxDistance, kMaxQueryDistance);
  return true;
}

// Objects whose bounds the ray crosses, but for bodies the query leaves out whole.
struct BroadphaseRay : btBroadphaseRayCallback {
  // Bullet's broadphase ray test reads the inverse direction, the signs and the reach from the
  // callback, so they must be filled in before it runs.
  BroadphaseRay(const btVector3& from, const btVector3& to, const Rigidbody* ignored,
                std::span<const Transform* const> skipped)
      : ignore(ignored), skip(skipped) {
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // A zero component would divide by zero, so a huge value takes its place. Direction (0,0,-1)
      // gives a last inverse of -1 and sets only the last sign.
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
    objects.reserve(16);
  }
  // Only collects; the shapes are tested after the broadphase walk has ended. Returning true keeps
  // the walk going.
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!LeftOut(*object)) objects.push_back(object);
    return true;
  }
  // A body's colliders are its object's or lie below it: a ray that starts inside the
  // caster's own ragdoll drops its bones here, before any of their shapes is looked at.
  bool LeftOut(const btCollisionObject& object) const {
    // Colliders without a body can't be dropped as a whole object here. RayQuery::Accepted applies
    // the skip list to them one by one.
    if (object.getUserIndex() != kBodyObject) return false;
    const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
    if (body == ignore) return true;
    for (const Transform* root : skip) {
      if (root != nullptr && body->transform().IsChildOf(*root)) return true;
    }
    return false;
  }
  const Rigidbody* ignore;
  std::span<const Transform* const> skip;
  std::vector<btCollisionObject*> objects;
};

// The first hit of a ray with one shape; `inside` when the ray starts inside it.
struct ShapeHit {
  // `hit` and `inside` are never both set. A start inside a shape is reported as a miss, which is
  // how a ray ignores the collider it begins in.
  bool hit = false;
  bool inside = false;
  float distance = 0;
  btVector3 normal{0, 0, 0};
};

// Boxes and spheres are solved exactly: Bullet's general convex ray test loses precision on
// large boxes such as ground slabs.
ShapeHit RayBox(const btVector3& o, const btVector3& d, const btVector3& half, float length) {
  // Works in the box's own space with a unit direction: each axis gives the distances at which the
  // ray enters and leaves its pair of faces, and the ray is in the box between the latest entry
  // and the earliest exit. From (0,0,-5) along +z with half extents of 1, z gives 4 and 6, so the
  // hit is at 4 with normal (0,0,-1).
  ShapeHit out;
  float enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to a pair of faces never crosses them: it misses if it starts outside them,
    // and otherwise this axis sets no limit. This also avoids dividing by almost zero.
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > half[i]) return out;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      axis = i;
    }
    exit = std::min(exit, t2);
  }
  if (exit < enter || exit < 0) return out;
  // Entry behind the start and exit ahead of it mean the start is inside. A start exactly on the
  // entry face has entry 0 and is still a hit, at distance 0.
  if (enter < 0 || axis < 0) {
    out.inside = true;
    return out;
  }
  if (enter > length) return out;
  out.hit = true;
  out.distance = enter;
  // The normal points back against the ray on the axis entered last.
  out.normal[axis] = d[axis] > 0 ? -1 : 1;
  return out;
}

// Solves t*t + 2bt + c = 0 for a unit direction, in the sphere's own space. From (0,0,-5) along +z
// with radius 1, c is 24, b is -5 and disc is 1, so the near root is 5 - 1 = 4.
ShapeHit RaySphere(const btVector3& o, const btVector3& d, float radius, float length) {
  ShapeHit out;
  const float c = o.dot(o) - radius * radius;
  // A start on the surface counts as inside, unlike a start on a box's entry face.
  if (c <= 0) {
    out.inside = true;
    return out;
  }
  const float b = o.dot(d);
  const float disc = b * b - c;
  // The start is outside by now, so a positive b means the ray is moving away from the centre and
  // can't hit.
  if (disc < 0 || b > 0) return out;
  const float t = -b - std::sqrt(disc);
  if (t > length) return out;
  out.hit = true;
  out.distance = std::max(t, 0.f);
  out.normal = (o + d * t).normalized();
  return out;
}

// The nearest hit Bullet reports for one shape (meshes, terrain, hulls, capsules).
struct SingleShapeRay : btCollisionWorld::RayResultCallback {
  explicit SingleShapeRay(bool filterBackfaces) {
    if (filterBackfaces) m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  // Keeps the nearest hit; the returned fraction tells Bullet how far it still needs to look.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return m_closestHitFraction;
  }
  btVector3 normal{0, 0, 0};
};

ShapeHit RayShape(btCollisionObject* object, const btCollisionShape& shape, const btTransform& pose,
                  const btVector3& from, const btVector3& dir, float length, const Collider& collider) {
  // Moves the ray into the shape's space; the transpose of a rotation is its inverse. The pose has
  // no scale, so distances found there hold in the world and only the normal has to be turned
  // back.
  const btVector3 o = pose.invXform(from);
  const btVector3 d = pose.getBasis().transpose() * dir;
  ShapeHit out;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      out = RayBox(o, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), length);
      out.normal = pose.getBasis() * out.normal;
      return out;
    case SPHERE_SHAPE_PROXYTYPE:
      out = RaySphere(o, d, static_cast<const btSphereShape&>(shape).getRadius(), length);
      out.normal = pose.getBasis() * out.normal;
      return out;
    default: break;
  }
  // Bullet's ray test doesn't say that it started inside a convex shape, so the collider is asked
  // first. Meshes and terrain skip this step.
  if (shape.isConvex() && collider.Contains(bullet::FromBt(from))) {
    out.inside = true;
    return out;
  }
  // Triangles of non-convex shapes are hit from their front side only.
  SingleShapeRay single(!shape.isConvex());
  const btTransform start(btQuaternion::getIdentity(), from);
  const btTransform end(btQuaternion::getIdentity(), from + dir * length);
  btCollisionWorld::rayTestSingle(start, end, object, &shape, pose, single);
  if (!single.hasHit()) return out;
  out.hit = true;
  // Bullet reports a fraction of the ray: 0.25 of a length of 40 is a distance of 10.
  out.distance = single.m_closestHitFraction * length;
  out.normal = single.normal.normalized();
  return out;
}

// Every accepted collider the ray hits, with its nearest hit.
struct RayQuery {
  // The queries below fill this struct by position, with an empty `nearest` before the optional
  // `skip`, so the order of the fields matters.
  const PhysicsWorld& world;
  uint32_t mask;
  bool triggers;
  const Rigidbody* ignore = nullptr;
  std::unordered_map<Collider*, RaycastHit> nearest;
  std::span<const Transform* const> skip = {};

  // The broadphase narrows the world to objects whose bounds the ray crosses, then each collider
  // is filtered before its shape is tested. The result builds up in `nearest`, which the caller
  // reduces to one hit or a sorted list.
  void Run(btCollisionWorld& bullet, const Vec3& origin, const Vec3& direction, float length) {
    const btVector3 from = ToBt(origin), dir = ToBt(direction);
    BroadphaseRay candidates(from, from + dir * length, ignore, skip);
    bullet.getBroadphase()->rayTest(from, from + dir * length, candidates);
    for (btCollisionObject* object : candidates.objects) {
      const btCollisionShape* shape = object->getCollisionShape();
      // One body can carry several colliders in a compound. Each child is filtered and tested
      // apart, so one ray can report several colliders of the same body.
      if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto& compound = static_cast<const btCompoundShape&>(*shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
          Collider* c = Accepted(object, i);
          if (c == nullptr) continue;
          Test(*c, object, *compound.getChildShape(i), object->getWorldTransform() * compound.getChildTransform(i),
               origin, direction, length);
        }
      } else if (Collider* c = Accepted(object, -1)) {
        Test(*c, object, *shape, object->getWorldTransform(), origin, direction, length);
      }
    }
  }

  // The collider behind the object's child when the query takes it, else null.
  Collider* Accepted(btCollisionObject* object, int child) const {
    // A `child` of -1 stands for an object whose shape is not a compound.
    Collider* c = world.ColliderOf(object, child);
    if (c == nullptr || !world.Accepts(*c, mask, triggers)) return nullptr;
    if (ignore != nullptr && c->attachedRigidbody() == ignore) return nullptr;
    // Still needed after the broadphase filter, which drops only whole bodies: this catches
    // colliders that have no body, or whose body is not itself below the skipped root.
    for (const Transform* root : skip) {
      if (root != nullptr && c->transform().IsChildOf(*root)) return nullptr;
    }
    return c;
  }

  void Test(Collider& c, btCollisionObject* object, const btCollisionShape& shape, const btTransform& pose,
            const Vec3& origin, const Vec3& direction, float length) {
    const ShapeHit h = RayShape(object, shape, pose, ToBt(origin), ToBt(direction), length, c);
    if (!h.hit) return;
    const RaycastHit hit = MakeHit(c, origin + direction * h.distance, FromBt(h.normal), h.distance);
    // Adds the collider's first hit; a later one replaces it only when nearer.
    auto [it, added] = nearest.try_emplace(&c, hit);
    if (!added && hit.distance < it->second.distance) it->second = hit;
  }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(const PhysicsWorld& w, float len, uint32_t m, bool t, bool a)
      : world(w), length(len), mask(m), triggers(t), all(a) {}
  // Lets every object through Bullet's own group filter, because layers and triggers are judged
  // per collider when a hit arrives.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = world.ColliderOf(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
    // Returning the fraction unchanged keeps the sweep's reach, so a rejected collider doesn't
    // hide one behind it.
    if (c == nullptr || !world.Accepts(*c, mask, triggers)) return m_closestHitFraction;
    // Colliders the sphere overlaps at its start are not hits.
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const float distance = r.m_hitFraction * length;
    // Bullet gives this point in world space in spite of its name, so only the normal may need
    // turning.
    const RaycastHit hit = MakeHit(*c, FromBt(r.m_hitPointLocal), FromBt(n.normalized()), distance);
    auto [it, added] = nearest.try_emplace(c, hit);
    if (!added && distance < it->second.distance) it->second = hit;
    // When only the nearest hit is wanted, each hit shortens the sweep: one at fraction 0.5 lets
    // Bullet drop whatever lies beyond. With `all` set, the reach stays full.
    if (!all) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    return m_closestHitFraction;
  }
  const PhysicsWorld& world;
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
    // Bullet also reports points that are close but still apart. Only a distance of zero or less
    // counts as overlap.
    if (point.getDistance() > 0) return 0;
    // Bullet may hand the probe over on either side.
    const bool probeFirst = a->getCollisionObject() == probe;
    const btCollisionObjectWrapper* other = probeFirst ? b : a;
    const int index = probeFirst ? indexB : indexA;
    // A shape that names its collider settles the matter; otherwise the object and the child index
    // are used to look it up.
    Collider* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
    if (c == nullptr) c = world.ColliderOf(other->getCollisionObject(), index);
    if (c == nullptr || !world.Accepts(*c, mask, triggers)) return 0;
    // One collider can yield several contact points, so it is added only the first time.
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const PhysicsWorld& world;
  uint32_t mask;
  bool triggers;
  const btCollisionObject* probe = nullptr;
  std::vector<Collider*> found;
};

// The nearest of the hits into `out` (when given); false when there is none.
bool Nearest(const std::unordered_map<Collider*, RaycastHit>& hits, RaycastHit* out) {
  // On equal distances the winner depends on the map's order, which is unspecified. `out` is left
  // untouched when there are no hits.
  const auto it = std::min_element(hits.begin(), hits.end(),
                                   [](const auto& a, const auto& b) { return a.second.distance < b.second.distance; });
  if (it == hits.end()) return false;
  if (out != nullptr) *out = it->second;
  return true;
}

// Nearest first; hits at equal distances come in no fixed order.
std::vector<RaycastHit> Sorted(const std::unordered_map<Collider*, RaycastHit>& hits) {
  std::vector<RaycastHit> out;
  out.reserve(hits.size());
  for (const auto& [c, hit] : hits) out.push_back(hit);
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance,
                           uint32_t layerMask, QueryTriggerInteraction triggers) {
  // CastInputs normalises the direction in place, so it works on a copy.
  Vec3 dir = direction;
  if (!CastInputs("Raycast", origin, dir, maxDistance)) return false;
  // The sync has to come before the query reads the Bullet world. It follows the input check, so a
  // refused query doesn't pay for it.
  SyncIfStale();
  RayQuery query{*this, layerMask, HitsTriggers(triggers), nullptr, {}};
  query.Run(*world_, origin, dir, maxDistance);
  return Nearest(query.nearest, hit);
}

// Never accepts triggers. The ignored body is dropped in the broadphase and checked again for each
// collider; null ignores nothing.
bool PhysicsWorld::RaycastIgnoring(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                                   const Rigidbody* ignore, RaycastHit& hit) {
  Vec3 dir = direction;
  if (!CastInputs("Raycast", origin, dir, maxDistance)) return false;
  SyncIfStale();
  RayQuery query{*this, layerMask, false, ignore, {}};
  query.Run(*world_, origin, dir, maxDistance);
  return Nearest(query.nearest, &hit);
}

bool PhysicsWorld::RaycastOutside(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                                  std::span<const Transform* const> skip, RaycastHit& hit) {
  Vec3 dir = direction;
  if (!CastInputs("Raycast", origin, dir, maxDistance)) return false;
  SyncIfStale();
  // The empty braces are the `nearest` map, needed to reach `skip` by position.
  RayQuery query{*this, layerMask, false, nullptr, {}, skip};
  query.Run(*world_, origin, dir, maxDistance);
  return Nearest(query.nearest, &hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction triggers) {
  Vec3 dir = direction;
  if (!CastInputs("RaycastAll", origin, dir, maxDistance)) return {};
  SyncIfStale();
  RayQuery query{*this, layerMask, HitsTriggers(triggers), nullptr, {}};
  query.Run(*world_, origin, dir, maxDistance);
  return Sorted(query.nearest);
}

namespace {
// Start and end share the identity rotation, as turning a sphere changes nothing. The shape lives
// only for this call, so collectors must not keep a pointer to it.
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
  // Written as a negated test so that NaN is caught too. A radius that is zero, negative, NaN or
  // infinite falls back to a thin ray, which checks the inputs again; the direction is already
  // unit length by then.
  if (!(radius > 0) || !std::isfinite(radius)) return Raycast(origin, dir, hit, maxDistance, layerMask, triggers);
  SyncIfStale();
  SweepCollector collector(*this, maxDistance, layerMask, HitsTriggers(triggers), false);
  Sweep(*world_, origin, radius, dir, maxDistance, collector);
  return Nearest(collector.nearest, hit);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                                    float maxDistance, uint32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
  Vec3 dir = direction;
  if (!CastInputs("SphereCastAll", origin, dir, maxDistance)) return {};
  if (!(radius > 0) || !std::isfinite(radius)) return RaycastAll(origin, dir, maxDistance, layerMask, triggers);
  SyncIfStale();
  // The last argument keeps the sweep at full length, so colliders behind the first hit are found
  // as well.
  SweepCollector collector(*this, maxDistance, layerMask, HitsTriggers(triggers), true);
  Sweep(*world_, origin, radius, dir, maxDistance, collector);
  return Sorted(collector.nearest);
}

namespace {
// The probe is a temporary object that is never added to the world. It is tested against the world
// once, and the collector needs its address to tell which side of each contact is the other
// collider.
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
  // A negative radius finds nothing and is not logged. Zero is raised to a tiny sphere below, so
  // it works as a point test.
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
  // Negative extents are taken by size, and flat ones get a minimal thickness: (-2, 0, 1) becomes
  // (2, 0.0001, 1).
  const Vec3 half = glm::max(glm::abs(halfExtents), Vec3(1e-4f));
  btBoxShape box(ToBt(half));
  // Bullet keeps the margin inside the box's outer size, so a margin above the thinnest half
  // extent would leave a core of negative size. Half extents of (1, 0.01, 1) get a margin of 0.01
  // in place of 0.04.
  box.setMargin(std::min({0.04f, half.x, half.y, half.z}));
  return Overlap(*this, box, ToBt(center, math::Normalize(orientation)), layerMask, HitsTriggers(triggers));
}

}  // namespace engine

/*
 * Forwards game code's queries and settings to whichever physics world is current at the moment of
 * the call, and keeps no state of its own. Casts that fill a caller's hit clear it first, so a
 * miss leaves a default hit and not the result of an earlier query. Line casts are turned into ray
 * casts and the sphere check into an overlap query, so they follow the same input and filter
 * rules.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      Triggers triggers) {
  return PhysicsWorld::Current().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, Triggers triggers) {
  // Needed because the world writes the hit only when it finds one.
  hit = RaycastHit{};
  return PhysicsWorld::Current().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, Triggers triggers) {
  return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

// Takes no trigger option, as the world's version never accepts trigger colliders. The skip list
// is viewed in place as a span, which is enough because it outlives the call.
bool Physics::RaycastOutside(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                             uint32_t layerMask, std::initializer_list<const Transform*> skip) {
  hit = RaycastHit{};
  return PhysicsWorld::Current().RaycastOutside(origin, direction, maxDistance, layerMask, {skip.begin(), skip.end()},
                                                hit);
}

// The direction is left unnormalised, since the world normalises it, and the length goes in as the
// distance limit. From (0,0,0) to (0,0,5) the ray has direction (0,0,5) and limit 5. Coinciding
// points give no direction, so the result is false.
bool Physics::Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask, Triggers triggers) {
  return Raycast(start, end - start, math::Distance(start, end), layerMask, triggers);
}

bool Physics::Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, uint32_t layerMask, Triggers triggers) {
  return Raycast(start, end - start, hit, math::Distance(start, end), layerMask, triggers);
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                         uint32_t layerMask, Triggers triggers) {
  hit = RaycastHit{};
  return PhysicsWorld::Current().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                               float maxDistance, uint32_t layerMask, Triggers triggers) {
  return PhysicsWorld::Current().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                              Triggers triggers) {
  return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                           uint32_t layerMask, Triggers triggers) {
  return PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

// Gathers the full list of overlapping colliders only to see whether it is empty, so it costs as
// much as OverlapSphere.
bool Physics::CheckSphere(const Vec3& center, float radius, uint32_t layerMask, Triggers triggers) {
  return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

Vec3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }
void Physics::SetGravity(const Vec3& gravity) { PhysicsWorld::Current().SetGravity(gravity); }
// The flag lives in the current world, so a value set here does not carry over to another one.
bool Physics::QueriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld::Current().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return PhysicsWorld::Current().GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace engine

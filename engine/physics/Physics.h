#pragma once
// Queries and settings of the current runtime's physics world, for game code.
//
// Casts report colliders whose layer is in `layerMask`; `triggers` decides whether trigger
// colliders count (UseGlobal follows QueriesHitTriggers(), true by default). A ray or cast
// that starts inside a collider does not report it. Bad input (values that are not finite)
// is logged and finds nothing.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Transform;

class Physics {
 public:
  static constexpr uint32_t kAllLayers = ~0u;
  static constexpr int kIgnoreRaycastLayer = 2;
  // Every layer but "Ignore Raycast".
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  using Triggers = QueryTriggerInteraction;

  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                      uint32_t layerMask = kDefaultRaycastLayers, Triggers triggers = Triggers::UseGlobal);
  static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      uint32_t layerMask = kDefaultRaycastLayers, Triggers triggers = Triggers::UseGlobal);
  // Every collider on the ray, nearest first, once each.
  static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                            uint32_t layerMask = kDefaultRaycastLayers,
                                            Triggers triggers = Triggers::UseGlobal);
  // The nearest hit on a solid collider outside the hierarchies under `skip` (an object's own
  // parts): the first hit of RaycastAll that is not below one of them, found without testing
  // the skipped colliders' shapes.
  static bool RaycastOutside(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                             uint32_t layerMask, std::initializer_list<const Transform*> skip);
  static bool Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask = kDefaultRaycastLayers,
                       Triggers triggers = Triggers::UseGlobal);
  static bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, uint32_t layerMask = kDefaultRaycastLayers,
                       Triggers triggers = Triggers::UseGlobal);
  // A sphere of `radius` swept from `origin`; colliders it overlaps at the start are not hits.
  static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                         Triggers triggers = Triggers::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                               float maxDistance = kInfinity,
                                               uint32_t layerMask = kDefaultRaycastLayers,
                                               Triggers triggers = Triggers::UseGlobal);
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                              Triggers triggers = Triggers::UseGlobal);
  static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& orientation = Quat(1, 0, 0, 0),
                                           uint32_t layerMask = kAllLayers, Triggers triggers = Triggers::UseGlobal);
  static bool CheckSphere(const Vec3& center, float radius, uint32_t layerMask = kDefaultRaycastLayers,
                          Triggers triggers = Triggers::UseGlobal);

  static Vec3 Gravity();
  static void SetGravity(const Vec3& gravity);
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // The layer collision matrix (symmetric).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine

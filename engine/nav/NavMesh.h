#pragma once
// Queries on the active navigation mesh (the one the map loaded). Every query answers
// false while no mesh is loaded.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMesh {
 public:
  static constexpr int AllAreas = -1;

  // -1 for a name that is not an area.
  static int GetAreaFromName(std::string_view name);
  // The nearest mesh point within `maxDistance` of `source` on the areas of `areaMask`.
  static bool SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask);
  // Plans from `source` to `target` (both within reach of the mesh). False, with an
  // invalid path, when either end is off the mesh.
  static bool CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path);
  // Along the surface; true when the mesh's edge stops the ray before `target`.
  static bool Raycast(const Vec3& source, const Vec3& target, NavMeshHit& hit, int areaMask);
  // A reachable mesh point within `radius` of `center`.
  static bool RandomPoint(const Vec3& center, float radius, int areaMask, Vec3& point);
  static bool Loaded();
};

}  // namespace engine

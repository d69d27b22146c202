#pragma once
// Queries on one navigation mesh through Detour. Area masks select the polygons a query
// may use (bit i = area i, -1 = all).
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshData;

class NavQuery {
 public:
  // Polygons a path may pass through at most, and A* nodes: enough to cross a whole city.
  static constexpr int kMaxPathPolys = 4096;
  static constexpr int kMaxNodes = 65534;

  explicit NavQuery(const NavMeshData& mesh);
  ~NavQuery();
  NavQuery(const NavQuery&) = delete;
  NavQuery& operator=(const NavQuery&) = delete;

  static dtQueryFilter Filter(int areaMask);

  // The nearest point on the mesh within `maxDistance` of `source`.
  bool SamplePosition(const Vec3& source, float maxDistance, int areaMask, NavMeshHit& hit) const;
  // Snaps both ends to the mesh (within the agent's size) and plans between them.
  bool CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path) const;
  // Along the surface from `source` towards `target`: true when an edge of the mesh (or of
  // the mask) stops it first; `hit` holds where it stopped either way.
  bool Raycast(const Vec3& source, const Vec3& target, int areaMask, NavMeshHit& hit) const;
  // A random point on the mesh within `radius` of `center`, reachable from the point of
  // the mesh nearest to it.
  bool RandomPoint(const Vec3& center, float radius, int areaMask, Vec3& point) const;

  // The polygon nearest to `p` inside the box of `halfExtents`; 0 when none.
  dtPolyRef Nearest(const Vec3& p, const Vec3& halfExtents, const dtQueryFilter& filter, Vec3& onMesh) const;
  // The polygons from one point to another; `end` is where they stop (the target, or the
  // reachable point nearest to it). False when no path starts.
  bool PathPolys(dtPolyRef startRef, const Vec3& start, dtPolyRef endRef, const Vec3& target,
                 const dtQueryFilter& filter, std::vector<dtPolyRef>& polys, Vec3& end, bool& partial) const;
  // Length of the straight path along `polys` from `start` to `end` (m).
  float StraightLength(const Vec3& start, const Vec3& end, const std::vector<dtPolyRef>& polys) const;
  void Corners(const Vec3& start, const Vec3& end, const dtPolyRef* polys, int count, std::vector<Vec3>& out) const;

  dtNavMeshQuery& Raw() const { return *query_; }
  // How far from the mesh a path's ends may lie (m, half extents).
  Vec3 SnapExtents() const { return snap_; }

 private:
  dtNavMeshQuery* query_;
  Vec3 snap_;
  mutable std::vector<dtPolyRef> polys_;
  mutable std::vector<float> straight_;
};

}  // namespace engine

#include "engine/nav/NavQuery.h"

#include <algorithm>
#include <cfloat>

#include "engine/core/Random.h"
#include "engine/nav/NavMeshData.h"

namespace engine {
namespace {

const float* F(const Vec3& v) { return &v.x; }
float* F(Vec3& v) { return &v.x; }

int AreaFlag(const dtNavMesh& mesh, dtPolyRef ref) {
  unsigned short flags = 0;
  mesh.getPolyFlags(ref, &flags);
  return flags;
}

}  // namespace

NavQuery::NavQuery(const NavMeshData& mesh) : query_(dtAllocNavMeshQuery()) {
  query_->init(&mesh.Mesh(), kMaxNodes);
  const float r = std::max(mesh.AgentRadius(), 0.5f);
  snap_ = Vec3(r * 4, std::max(mesh.AgentHeight(), 2.f), r * 4);
  polys_.resize(kMaxPathPolys);
  straight_.resize(kMaxPathPolys * 3);
}

NavQuery::~NavQuery() { dtFreeNavMeshQuery(query_); }

dtQueryFilter NavQuery::Filter(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  filter.setExcludeFlags(0);
  return filter;
}

dtPolyRef NavQuery::Nearest(const Vec3& p, const Vec3& halfExtents, const dtQueryFilter& filter, Vec3& onMesh) const {
  dtPolyRef ref = 0;
  if (dtStatusFailed(query_->findNearestPoly(F(p), F(halfExtents), &filter, &ref, F(onMesh)))) return 0;
  return ref;
}

bool NavQuery::SamplePosition(const Vec3& source, float maxDistance, int areaMask, NavMeshHit& hit) const {
  hit = {};
  if (!(maxDistance > 0)) return false;
  const dtQueryFilter filter = Filter(areaMask);
  // A small box first: the nearest point inside a box no farther than its half size is the
  // nearest of all, and a small box visits few polygons.
  for (float reach = std::min(maxDistance, 2.f);; reach = std::min(reach * 4, maxDistance)) {
    Vec3 point;
    const dtPolyRef ref = Nearest(source, Vec3(reach), filter, point);
    const float d = glm::distance(point, source);
    if (ref != 0 && (d <= reach || reach >= maxDistance)) {
      if (d > maxDistance) return false;
      hit = {true, point, Vec3(0.f), d, AreaFlag(*query_->getAttachedNavMesh(), ref)};
      return true;
    }
    if (reach >= maxDistance) return false;
  }
}

bool NavQuery::PathPolys(dtPolyRef startRef, const Vec3& start, dtPolyRef endRef, const Vec3& target,
                         const dtQueryFilter& filter, std::vector<dtPolyRef>& polys, Vec3& end, bool& partial) const {
  int count = 0;
  const dtStatus status =
      query_->findPath(startRef, endRef, F(start), F(target), &filter, polys_.data(), &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return false;
  polys.assign(polys_.begin(), polys_.begin() + count);
  partial = polys.back() != endRef;
  end = target;
  if (partial) query_->closestPointOnPoly(polys.back(), F(target), F(end), nullptr);
  return true;
}

void NavQuery::Corners(const Vec3& start, const Vec3& end, const dtPolyRef* polys, int count, std::vector<Vec3>& out) const {
  out.clear();
  int n = 0;
  query_->findStraightPath(F(start), F(end), polys, count, straight_.data(), nullptr, nullptr, &n, kMaxPathPolys);
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.emplace_back(straight_[i * 3], straight_[i * 3 + 1], straight_[i * 3 + 2]);
}

float NavQuery::StraightLength(const Vec3& start, const Vec3& end, const std::vector<dtPolyRef>& polys) const {
  if (polys.empty()) return glm::distance(start, end);
  std::vector<Vec3> corners;
  Corners(start, end, polys.data(), static_cast<int>(polys.size()), corners);
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

bool NavQuery::CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path) const {
  path.Clear();
  const dtQueryFilter filter = Filter(areaMask);
  Vec3 start, goal;
  const dtPolyRef startRef = Nearest(source, snap_, filter, start);
  const dtPolyRef goalRef = Nearest(target, snap_, filter, goal);
  if (startRef == 0 || goalRef == 0) return false;
  std::vector<dtPolyRef> polys;
  Vec3 end;
  bool partial = false;
  if (!PathPolys(startRef, start, goalRef, goal, filter, polys, end, partial)) return false;
  Corners(start, end, polys.data(), static_cast<int>(polys.size()), path.corners);
  if (path.corners.empty()) return false;
  path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return true;
}

bool NavQuery::Raycast(const Vec3& source, const Vec3& target, int areaMask, NavMeshHit& hit) const {
  hit = {};
  const dtQueryFilter filter = Filter(areaMask);
  Vec3 start;
  const dtPolyRef startRef = Nearest(source, snap_, filter, start);
  if (startRef == 0) {
    hit.position = source;
    return true;
  }
  float t = 0;
  Vec3 normal(0.f);
  int count = 0;
  query_->raycast(startRef, F(start), F(target), &filter, &t, F(normal), polys_.data(), &count, kMaxPathPolys);
  const bool blocked = t <= 1.f;
  Vec3 end = blocked ? start + (target - start) * t : target;
  const dtPolyRef last = count > 0 ? polys_[static_cast<size_t>(count - 1)] : startRef;
  float height = end.y;
  if (dtStatusSucceed(query_->getPolyHeight(last, F(end), &height))) end.y = height;
  hit.hit = blocked;
  hit.position = end;
  hit.normal = normal;
  hit.distance = glm::distance(start, end);
  hit.mask = AreaFlag(*query_->getAttachedNavMesh(), last);
  return blocked;
}

bool NavQuery::RandomPoint(const Vec3& center, float radius, int areaMask, Vec3& point) const {
  if (!(radius > 0)) return false;
  const dtQueryFilter filter = Filter(areaMask);
  NavMeshHit nearest;
  if (!SamplePosition(center, radius, areaMask, nearest)) return false;
  Vec3 start = nearest.position;
  const dtPolyRef startRef = Nearest(start, Vec3(0.5f, 1.f, 0.5f), filter, start);
  if (startRef == 0) return false;
  // Detour picks by polygon area among the polygons the circle touches, so a point of a
  // large polygon may lie outside it; those are drawn again.
  const auto frand = [] { return std::min(Random::Value(), 0.99999f); };
  for (int attempt = 0; attempt < 16; ++attempt) {
    dtPolyRef ref = 0;
    Vec3 p;
    if (dtStatusFailed(query_->findRandomPointAroundCircle(startRef, F(start), radius, &filter, frand, &ref, F(p)))) return false;
    if (glm::distance(p, center) <= radius) {
      point = p;
      return true;
    }
  }
  // Few of the touched polygons lie inside: walk the surface from the nearest point
  // towards a point of the disc instead.
  const Vec2 disc = Random::InsideUnitCircle() * radius;
  NavMeshHit walked;
  Raycast(start, center + Vec3(disc.x, 0, disc.y), areaMask, walked);
  if (glm::distance(walked.position, center) > radius) return false;
  point = walked.position;
  return true;
}

}  // namespace engine

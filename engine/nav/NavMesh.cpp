/*
 * Forwards static calls to the NavQuery of the current runtime's NavSystem. The query is looked up
 * again on each call and not kept, so a changed or unloaded mesh is noticed at once.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavQuery.h"
#include "engine/nav/NavSystem.h"

namespace engine {
namespace {

// Null when there is no runtime, no navigation system or no query; callers test this one pointer
// for all three cases.
const NavQuery* ActiveQuery() {
  Runtime* runtime = Runtime::TryCurrent();
  const NavSystem* nav = runtime ? runtime->FindSystem<NavSystem>() : nullptr;
  return nav ? nav->Query() : nullptr;
}

}  // namespace

int NavMesh::GetAreaFromName(std::string_view name) { return NavAreas::FromName(name); }

bool NavMesh::Loaded() { return ActiveQuery() != nullptr; }

bool NavMesh::SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
  // Cleared first so that a failed call leaves no result of an earlier one behind.
  hit = {};
  const NavQuery* q = ActiveQuery();
  return q && q->SamplePosition(source, maxDistance, areaMask, hit);
}

bool NavMesh::CalculatePath(const Vec3& source, const Vec3& target, int areaMask, NavMeshPath& path) {
  path.Clear();
  const NavQuery* q = ActiveQuery();
  return q && q->CalculatePath(source, target, areaMask, path);
}

bool NavMesh::Raycast(const Vec3& source, const Vec3& target, NavMeshHit& hit, int areaMask) {
  hit = {};
  const NavQuery* q = ActiveQuery();
  // Without a mesh the ray counts as stopped at its start, so here true does not mean that an edge
  // was found.
  if (!q) {
    hit.position = source;
    return true;
  }
  return q->Raycast(source, target, areaMask, hit);
}

bool NavMesh::RandomPoint(const Vec3& center, float radius, int areaMask, Vec3& point) {
  const NavQuery* q = ActiveQuery();
  return q && q->RandomPoint(center, radius, areaMask, point);
}

}  // namespace engine

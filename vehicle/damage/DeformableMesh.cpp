/*
 * Pushes a mesh's vertices in around impact points and later eases them back to where they began.
 * Deform and Repair both work on a copy of the vertices and hand it to Commit, which updates the
 * mesh once per call. They share undeformed_, filled at the first dent, as the reference for the
 * stray limit and the repair target.
 */
#include "vehicle/damage/DeformableMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"

namespace game {

bool DeformableMesh::Bind(engine::MeshFilter& filter) {
  if (!filter.sharedMesh) return false;
  filter_ = &filter;
  return true;
}

bool DeformableMesh::Deform(const std::vector<engine::Vec3>& localPoints, const Dent& dent) {
  engine::MeshFilter* filter = filter_.Get();
  // The radius test also protects the division by dent.radius in the falloff below.
  if (filter == nullptr || !filter->sharedMesh || dent.radius <= 0) return false;
  // Bounds grown by every vertex's possible stray, so a dented mesh is still reached.
  engine::Bounds reach = filter->sharedMesh->GetBounds();
  reach.Expand(2 * (dent.radius + std::max(dent.maximum, 0.f)));
  bool near = false;
  for (const engine::Vec3& point : localPoints) near = near || reach.Contains(point);
  if (!near) return false;
  engine::Mesh* mesh = filter->mesh();
  // Has to run before any vertex moves. Later dents keep this first snapshot, so the stray limit
  // spans all of them together.
  if (undeformed_.empty()) undeformed_ = mesh->Vertices();
  if (mesh->VertexCount() != static_cast<int>(undeformed_.size())) return false;
  std::vector<engine::Vec3> vertices = mesh->Vertices();
  const float radiusSquared = dent.radius * dent.radius;
  const float maximumSquared = dent.maximum * dent.maximum;
  bool moved = false;
  for (const engine::Vec3& point : localPoints) {
    for (size_t i = 0; i < vertices.size(); ++i) {
      engine::Vec3& v = vertices[i];
      // Measured from the vertex as earlier points left it, so overlapping points add up.
      const engine::Vec3 offset = point - v;
      const float distanceSquared = glm::dot(offset, offset);
      if (distanceSquared >= radiusSquared) continue;
      const float distance = std::sqrt(distanceSquared);
      // A fixed ripple from the vertex's own place, so a dent is crumpled rather than smooth.
      engine::Vec3 noise(std::sin(1000.f * v.y), std::sin(1000.f * v.z), std::sin(100.f * v.x));
      const float noiseLength = glm::length(noise);
      noise = noiseLength > 0.00001f ? noise / noiseLength : engine::Vec3(0.f);
      // The push fades linearly with distance: with radius 0.5, a vertex 0.1 away at strength 1
      // takes (0.5 - 0.1) / 0.5 = 0.8 of the impulse. The ripple doesn't fade; randomize 1 gives
      // at most 0.002.
      v += dent.rotation * (dent.impulse * ((dent.radius - distance) / dent.radius * dent.strength) +
                            noise * (dent.randomize / 500.f));
      if (dent.maximum > 0) {
        const engine::Vec3 away = v - undeformed_[i];
        const float awaySquared = glm::dot(away, away);
        // Shortens the total displacement but keeps its direction: with maximum 0.5, a stray of
        // 0.8 is scaled by 0.625.
        if (awaySquared > maximumSquared) v = undeformed_[i] + away * (dent.maximum / std::sqrt(awaySquared));
      }
      moved = true;
    }
  }
  if (moved) Commit(std::move(vertices));
  return moved;
}

bool DeformableMesh::Repair(float share, float tolerance) {
  engine::MeshFilter* filter = filter_.Get();
  // Nothing to repair counts as finished, so a caller repeating until true will stop.
  if (filter == nullptr || undeformed_.empty()) return true;
  engine::Mesh* mesh = filter->mesh();
  if (mesh == nullptr || mesh->VertexCount() != static_cast<int>(undeformed_.size())) return true;
  std::vector<engine::Vec3> vertices = mesh->Vertices();
  const float toleranceSquared = tolerance * tolerance;
  bool done = true;
  bool changed = false;
  for (size_t i = 0; i < vertices.size(); ++i) {
    // Vertices already home neither hold back the result nor cause a mesh update.
    if (vertices[i] == undeformed_[i]) continue;
    vertices[i] = engine::math::Lerp(vertices[i], undeformed_[i], share);
    const engine::Vec3 away = vertices[i] - undeformed_[i];
    if (glm::dot(away, away) >= toleranceSquared) done = false;
    changed = true;
  }
  // The last steps of an easing never arrive; a finished repair leaves no trace of the dent.
  if (done) vertices = undeformed_;
  if (changed) Commit(std::move(vertices));
  return done;
}

// Normals and bounds are computed from the positions, so those go in first. The filter isn't
// checked here; both callers have done so.
void DeformableMesh::Commit(std::vector<engine::Vec3> vertices) {
  engine::MeshFilter* filter = filter_.Get();
  engine::Mesh* mesh = filter->mesh();
  mesh->SetVertices(std::move(vertices));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  if (auto* renderer = filter->GetComponent<engine::MeshRenderer>()) renderer->BoundsChanged();
}

}  // namespace game

/*
 * Records tyre marks in a fixed ring of sections and turns them into one mesh of quads.
 * AddSkidMark hands out running indexes that keep growing, Slot maps them into the ring, and
 * Exists tells whether an index still refers to its own section. Adding only sets a flag, so many
 * additions in a frame cost one rebuild in LateUpdate. Awake must size the ring before any mark is
 * added.
 */
#include "vehicle/fx/Dravik_Skidmarks.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

constexpr float kFadingShare = 0.25f;  // of the ring, the oldest part fading out

}  // namespace

void Dravik_Skidmarks::Fields(engine::FieldVisitor& v) {
  FIELD(v, maxMarks);
  FIELD(v, markWidth);
  FIELD(v, groundOffset);
  FIELD(v, minDistance);
}

void Dravik_Skidmarks::Awake() {
  // At least one section, because Slot takes the remainder by the ring's size. Changing maxMarks
  // afterwards has no effect on the ring.
  sections_.assign(static_cast<size_t>(std::max(maxMarks, 1)), MarkSection{});
  mesh_ = std::make_shared<engine::Mesh>();
  if (engine::MeshFilter* filter = GetComponent<engine::MeshFilter>()) filter->SetMesh(mesh_);
}

void Dravik_Skidmarks::Start() {
  engine::Transform& t = transform();
  if (t.Position() != engine::Vec3(0.f)) t.SetPosition(engine::Vec3(0.f));
}

// With a ring of 1024 and 1500 sections added, indexes 476 to 1499 exist. The −1 of a trail's
// start fails the first test.
bool Dravik_Skidmarks::Exists(int runningIndex) const {
  return runningIndex >= 0 && runningIndex < markIndex_ &&
         runningIndex >= markIndex_ - static_cast<int>(sections_.size());
}

// Age is counted in newer sections, not time, so marks stop fading when nobody skids. In a ring of
// 1024 the fade covers 256 sections: with 127 left before overwriting, the result is 128 / 256 =
// 0.5, and the oldest gets 1 / 256.
float Dravik_Skidmarks::Freshness(int runningIndex) const {
  const float ring = static_cast<float>(sections_.size());
  const float left = ring - static_cast<float>(markIndex_ - runningIndex);  // sections before it goes
  return engine::math::Clamp01((left + 1) / std::max(ring * kFadingShare, 1.f));
}

int Dravik_Skidmarks::AddSkidMark(const engine::Vec3& pos, const engine::Vec3& normal, float intensity,
                                  int previousIndex) {
  intensity = std::min(intensity, 1.f);
  // Written as a negation so that NaN is refused too.
  if (!(intensity >= 0)) return -1;
  // A trail whose previous section has been overwritten starts afresh.
  if (!Exists(previousIndex)) previousIndex = -1;
  if (previousIndex >= 0) {
    const engine::Vec3 lifted = pos + normal * groundOffset;
    // minDistance is already squared: 0.05 means about 0.22 m. Returning the old index lets the
    // wheel keep measuring from the same section until it has moved far enough.
    if (engine::math::SqrMagnitude(lifted - sections_[Slot(previousIndex)].pos) < minDistance) return previousIndex;
  }
  MarkSection& section = sections_[Slot(markIndex_)];
  section.pos = pos + normal * groundOffset;
  section.normal = normal;
  section.intensity = intensity;
  section.previousIndex = previousIndex;
  if (previousIndex >= 0) {
    MarkSection& previous = sections_[Slot(previousIndex)];
    // The cross product of travel and ground normal points sideways across the mark. If travel
    // runs along the normal or is almost nil, x becomes zero and both edges meet at the centre
    // instead of dividing by nearly 0.
    const engine::Vec3 across = engine::math::Cross(section.pos - previous.pos, normal);
    const float length = engine::math::Magnitude(across);
    const engine::Vec3 x = length > 1e-5f ? across / length : engine::Vec3(0.f);
    const engine::Vec3 half = x * (markWidth * 0.5f);
    section.leftEdge = section.pos + half;
    section.rightEdge = section.pos - half;
    section.tangent = engine::Vec4(x, 1.f);
    // Until now the first section's edges were unset or left from the slot's earlier use. That
    // never shows, since a section is drawn only together with a successor.
    if (previous.previousIndex == -1) {
      // The first section of a trail takes its edges from the direction to the second.
      previous.tangent = section.tangent;
      previous.leftEdge = previous.pos + half;
      previous.rightEdge = previous.pos - half;
    }
  }
  meshUpdated_ = true;
  return markIndex_++;
}

void Dravik_Skidmarks::LateUpdate() { RebuildMesh(); }

void Dravik_Skidmarks::RebuildMesh() {
  if (!meshUpdated_ || !mesh_) return;
  meshUpdated_ = false;
  const int ring = static_cast<int>(sections_.size());
  const int first = std::max(markIndex_ - ring, 0);
  std::vector<engine::Vec3> vertices, normals;
  std::vector<engine::Vec4> tangents;
  std::vector<engine::Color> colors;
  std::vector<engine::Vec2> uv;
  std::vector<uint32_t> triangles;
  const size_t most = static_cast<size_t>(markIndex_ - first);
  vertices.reserve(4 * most);
  normals.reserve(4 * most);
  tangents.reserve(4 * most);
  colors.reserve(4 * most);
  uv.reserve(4 * most);
  triangles.reserve(6 * most);
  // Oldest first, so the draw order follows the order the marks were laid.
  for (int k = first; k < markIndex_; ++k) {
    const MarkSection& c = sections_[Slot(k)];
    // Skips trail starts and sections whose predecessor was overwritten, so the reserved sizes are
    // upper limits.
    if (!Exists(c.previousIndex)) continue;
    const MarkSection& p = sections_[Slot(c.previousIndex)];
    // Taken before the insert; skipped sections mean it can't be worked out from k.
    const auto b = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {p.leftEdge, p.rightEdge, c.leftEdge, c.rightEdge});
    normals.insert(normals.end(), {p.normal, p.normal, c.normal, c.normal});
    tangents.insert(tangents.end(), {p.tangent, p.tangent, c.tangent, c.tangent});
    // Each end uses its own section's freshness, so neighbouring quads agree in alpha where they
    // meet. Intensity 0.8 at freshness 0.5 gives 0.4.
    const float pa = p.intensity * Freshness(c.previousIndex), ca = c.intensity * Freshness(k);
    colors.insert(colors.end(), {engine::Color(0, 0, 0, pa), engine::Color(0, 0, 0, pa), engine::Color(0, 0, 0, ca),
                                 engine::Color(0, 0, 0, ca)});
    uv.insert(uv.end(), {engine::Vec2(0, 0), engine::Vec2(1, 0), engine::Vec2(0, 1), engine::Vec2(1, 1)});
    // Both triangles wind the same way, so the quad faces one side.
    triangles.insert(triangles.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
  }
  mesh_->Clear();
  mesh_->SetVertices(std::move(vertices));
  mesh_->SetNormals(std::move(normals));
  mesh_->SetTangents(std::move(tangents));
  mesh_->SetTriangles(std::move(triangles));
  mesh_->SetColors(std::move(colors));
  mesh_->SetUv(std::move(uv));
  mesh_->RecalculateBounds();
  if (engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>()) renderer->BoundsChanged();
}

}  // namespace game

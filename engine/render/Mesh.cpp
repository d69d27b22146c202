/*
 * Holds the vertex arrays and one index list per sub-mesh, and counts changes to them. Setters
 * pass through Changed, which raises the version and, unless only position or normal values
 * changed, the layout version too. Bounds are not updated by the setters; RecalculateBounds or
 * SetBounds does that. IsDrawable caches its answer against the version.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace engine {

// The version counters are not copied: the copy starts again at 1 and has its indices checked on
// the first IsDrawable.
std::shared_ptr<Mesh> Mesh::Clone() const {
  auto copy = std::make_shared<Mesh>();
  copy->SetName(Name());
  copy->vertices_ = vertices_;
  copy->normals_ = normals_;
  copy->tangents_ = tangents_;
  copy->uv_ = uv_;
  copy->uv2_ = uv2_;
  copy->colors_ = colors_;
  copy->boneWeights_ = boneWeights_;
  copy->bindPoses_ = bindPoses_;
  copy->subMeshes_ = subMeshes_;
  copy->bounds_ = bounds_;
  return copy;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uv_.clear();
  uv2_.clear();
  colors_.clear();
  boneWeights_.clear();
  bindPoses_.clear();
  // The lists are emptied but their number stays, so SetTriangles still accepts the same sub-mesh
  // indices.
  for (auto& list : subMeshes_) list.clear();
  bounds_ = {};
  Changed();
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
  // The count must be compared before the move replaces the old array. Replacing 100 positions
  // with 100 others keeps the layout version; 101 raises it.
  const bool sameCount = vertices.size() == vertices_.size();
  vertices_ = std::move(vertices);
  Changed(!sameCount);
}
void Mesh::SetNormals(std::vector<Vec3> normals) {
  const bool sameCount = normals.size() == normals_.size();
  normals_ = std::move(normals);
  Changed(!sameCount);
}
void Mesh::SetTangents(std::vector<Vec4> tangents) {
  tangents_ = std::move(tangents);
  Changed();
}
void Mesh::SetUv2(std::vector<Vec2> uv) {
  uv2_ = std::move(uv);
  Changed();
}
void Mesh::SetUv(std::vector<Vec2> uv) {
  uv_ = std::move(uv);
  Changed();
}
void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Changed();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  boneWeights_ = std::move(weights);
  Changed();
}
void Mesh::SetBindPoses(std::vector<Mat4> bindPoses) {
  bindPoses_ = std::move(bindPoses);
  Changed();
}

void Mesh::SetSubMeshCount(int count) {
  // At least one sub-mesh remains, even for 0 or a negative count. Shrinking drops the last lists
  // with their triangles.
  subMeshes_.resize(static_cast<size_t>(count < 1 ? 1 : count));
  Changed();
}

const std::vector<uint32_t>& Mesh::Triangles(int subMesh) const {
  // Static, so the reference returned for a bad index stays valid after the call.
  static const std::vector<uint32_t> none;
  if (subMesh < 0 || subMesh >= SubMeshCount()) return none;
  return subMeshes_[static_cast<size_t>(subMesh)];
}

std::vector<uint32_t> Mesh::AllTriangles() const {
  std::vector<uint32_t> all;
  for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Indices are checked against the present vertices, so the positions must be set first. The whole
// list is checked before it is moved in, which is what keeps the old one intact on refusal.
bool Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= SubMeshCount()) {
    Log::Error(Str("Mesh '", Name(), "': no sub-mesh ", subMesh));
    return false;
  }
  if (triangles.size() % 3 != 0) {
    Log::Error(Str("Mesh '", Name(), "': triangle list length ", triangles.size(), " is not a multiple of 3"));
    return false;
  }
  for (uint32_t index : triangles) {
    if (index >= vertices_.size()) {
      Log::Error(Str("Mesh '", Name(), "': triangle index ", index, " is out of range (", vertices_.size(),
                     " vertices)"));
      return false;
    }
  }
  subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
  Changed();
  return true;
}

void Mesh::RecalculateNormals() {
  std::vector<Vec3> sum(vertices_.size(), Vec3(0.f));
  for (const auto& list : subMeshes_) {
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
      const uint32_t a = list[i], b = list[i + 1], c = list[i + 2];
      // A list that was valid when set can name missing vertices after SetVertices shrinks the
      // array; such triangles are skipped.
      if (a >= sum.size() || b >= sum.size() || c >= sum.size()) continue;
      // Unnormalised cross product: larger triangles weigh more.
      const Vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      sum[a] += n;
      sum[b] += n;
      sum[c] += n;
    }
  }
  for (auto& n : sum) n = math::Normalized(n);
  const bool sameCount = sum.size() == normals_.size();
  normals_ = std::move(sum);
  Changed(!sameCount);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a vertex rather than zero keeps the origin out of the box unless the mesh
  // reaches it.
  Vec3 lo = vertices_[0], hi = vertices_[0];
  for (const auto& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

bool Mesh::IsDrawable() const {
  // checkedVersion_ starts at 0 and version_ at 1, so the first call does the check. One bad index
  // in one sub-mesh makes the whole mesh undrawable; a mesh with positions but no triangles
  // passes.
  if (checkedVersion_ != version_) {
    // Positions may shrink after the triangles were set; check once per change.
    drawable_ = !vertices_.empty();
    for (const auto& list : subMeshes_)
      for (uint32_t index : list)
        if (index >= vertices_.size()) drawable_ = false;
    checkedVersion_ = version_;
  }
  return drawable_;
}

}  // namespace engine

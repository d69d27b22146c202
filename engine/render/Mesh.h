#pragma once
// Triangle mesh in the left-handed engine frame: a triangle is front-facing when its
// corners run clockwise as seen, so its normal is normalize(cross(b - a, c - a)).
// Changeable at run time; every change bumps Version() so the GPU copy is refreshed. New
// positions or normals for the same vertices (a dent, a repair) leave LayoutVersion()
// alone, so only the vertex data is sent again, into the buffers the GPU already holds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

// Up to four bones moving a vertex; weights sum to 1 (unused slots weigh 0).
struct BoneWeight {
  int index[4] = {0, 0, 0, 0};
  float weight[4] = {1, 0, 0, 0};
};

class Mesh : public Asset {
 public:
  const char* AssetKind() const override { return "Mesh"; }

  // A separate mesh with the same data, for per-instance changes.
  std::shared_ptr<Mesh> Clone() const;
  void Clear();

  const std::vector<Vec3>& Vertices() const { return vertices_; }
  const std::vector<Vec3>& Normals() const { return normals_; }
  const std::vector<Vec4>& Tangents() const { return tangents_; }
  const std::vector<Vec2>& Uv() const { return uv_; }
  // Second texture coordinates: where each vertex lies in its renderer's lightmap.
  const std::vector<Vec2>& Uv2() const { return uv2_; }
  const std::vector<Color>& Colors() const { return colors_; }
  // Skinning: per-vertex bones (indices into the skinned renderer's bone list) and, per
  // bone, the mesh-to-bone matrix of the pose the mesh was modelled in.
  const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }
  const std::vector<Mat4>& BindPoses() const { return bindPoses_; }
  int VertexCount() const { return static_cast<int>(vertices_.size()); }

  // Per-vertex arrays other than the positions must be empty or match the vertex count
  // when drawn; shorter or longer arrays are ignored at draw time.
  void SetVertices(std::vector<Vec3> vertices);
  void SetNormals(std::vector<Vec3> normals);
  void SetTangents(std::vector<Vec4> tangents);
  void SetUv(std::vector<Vec2> uv);
  void SetUv2(std::vector<Vec2> uv);
  void SetColors(std::vector<Color> colors);
  void SetBoneWeights(std::vector<BoneWeight> weights);
  void SetBindPoses(std::vector<Mat4> bindPoses);

  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  const std::vector<uint32_t>& Triangles(int subMesh = 0) const;
  // All sub-meshes' indices one after another.
  std::vector<uint32_t> AllTriangles() const;
  // Refuses (returns false, keeps the old list) a list whose length is not a multiple of
  // three or that names a vertex that does not exist.
  bool SetTriangles(std::vector<uint32_t> triangles, int subMesh = 0);

  // Smooth normals: each vertex gets the area-weighted mean of its triangles' normals.
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }

  // True when the per-vertex arrays are usable for drawing: positions present and
  // every index in range.
  bool IsDrawable() const;
  uint64_t Version() const { return version_; }
  // The version at which anything but the values of the positions and normals last changed.
  uint64_t LayoutVersion() const { return layoutVersion_; }

 private:
  void Changed(bool layout = true) {
    ++version_;
    if (layout) layoutVersion_ = version_;
  }

  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec4> tangents_;
  std::vector<Vec2> uv_;
  std::vector<Vec2> uv2_;
  std::vector<Color> colors_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Mat4> bindPoses_;
  std::vector<std::vector<uint32_t>> subMeshes_{1};
  Bounds bounds_;
  uint64_t version_ = 1;
  uint64_t layoutVersion_ = 1;
  mutable uint64_t checkedVersion_ = 0;
  mutable bool drawable_ = false;
};

}  // namespace engine

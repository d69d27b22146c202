#pragma once
// Draws a mesh deformed by bones on the GPU: each vertex follows up to four bones of
// `bones` (the mesh's bone weights index this list, in its bind poses' order). The world
// box follows the pose: per bone, the box of the vertices it moves, carried by the bone.
// A mesh without bone weights, or a missing bone, draws as if fixed to this object.
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
  ENGINE_COMPONENT(SkinnedMeshRenderer)

 public:
  AssetRef<Mesh> sharedMesh;
  std::vector<Ref<GameObject>> bones;  // one per bind pose of the mesh

  void Fields(FieldVisitor& v) override;

  RendererKind Kind() const override { return RendererKind::Mesh; }
  Bounds GetBounds() const override;
  void Submit(const CameraView& camera, std::vector<DrawCommand>& out) override;

  // Each bone's mesh-to-world matrix for the current pose, recomputed only when a bone
  // or this object moved.
  const std::vector<Mat4>& SkinMatrices() const;

 private:
  bool Skinned() const;
  // A number that changes whenever any bone's (or this object's) world pose does.
  uint64_t PoseKey() const;
  void RefreshBoneBoxes() const;

  mutable std::vector<Mat4> skin_;
  mutable uint64_t skinKey_ = 0;
  mutable uint64_t skinVersion_ = 0;
  mutable std::vector<Bounds> boneBoxes_;  // in each bone's frame; zero extents and empty: unused
  mutable std::vector<bool> boneUsed_;
  mutable uint64_t boxesMeshVersion_ = 0;
  mutable const Mesh* boxesMesh_ = nullptr;
};

}  // namespace engine

#pragma once
// Draws the MeshFilter's mesh on the same object, one material per sub-mesh.
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer final : public Renderer {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  RendererKind Kind() const override { return RendererKind::Mesh; }
  Bounds GetBounds() const override;
  bool BoundsFollowTransform() const override { return true; }
  void Submit(const CameraView& camera, std::vector<DrawCommand>& out) override;

 private:
  const MeshFilter* Filter() const;
  mutable Ref<MeshFilter> filter_;  // found once, not per frame
};

}  // namespace engine

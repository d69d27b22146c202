#pragma once
// Draws the MeshFilter's mesh on the same object, one material per sub-mesh.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  RendererKind Kind() const override { return RendererKind::Mesh; }
  Bounds GetBounds() const override;
  void Submit(const CameraView& camera, std::vector<DrawCommand>& out) override;
};

}  // namespace engine

/*
 * Fetches the mesh from the MeshFilter on the same object and supplies its world bounds and draw
 * commands.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

const MeshFilter* MeshRenderer::Filter() const {
  if (const MeshFilter* filter = filter_.Get()) return filter;
  // A failed search is not remembered, so a filter added later is found on the next call.
  filter_.Reset(GetComponent<MeshFilter>());
  return filter_.Get();
}

Bounds MeshRenderer::GetBounds() const {
  const MeshFilter* filter = Filter();
  // Without a mesh the bounds shrink to a point at the object's position.
  if (filter == nullptr || !filter->sharedMesh) return {transform().Position(), Vec3(0.f)};
  return filter->sharedMesh->GetBounds().Transformed(transform().LocalToWorldMatrix());
}

void MeshRenderer::Submit(const CameraView&, std::vector<DrawCommand>& out) {
  const MeshFilter* filter = Filter();
  if (filter == nullptr || !filter->sharedMesh) return;
  SubmitSubMeshes(*filter->sharedMesh.Get(), transform().LocalToWorldMatrix(), out);
}

}  // namespace engine

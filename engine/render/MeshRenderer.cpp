#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

const MeshFilter* MeshRenderer::Filter() const {
  if (const MeshFilter* filter = filter_.Get()) return filter;
  filter_.Reset(GetComponent<MeshFilter>());
  return filter_.Get();
}

Bounds MeshRenderer::GetBounds() const {
  const MeshFilter* filter = Filter();
  if (filter == nullptr || !filter->sharedMesh) return {transform().Position(), Vec3(0.f)};
  return filter->sharedMesh->GetBounds().Transformed(transform().LocalToWorldMatrix());
}

void MeshRenderer::Submit(const CameraView&, std::vector<DrawCommand>& out) {
  const MeshFilter* filter = Filter();
  if (filter == nullptr || !filter->sharedMesh) return;
  const Mesh* mesh = filter->sharedMesh.Get();
  const Mat4 model = transform().LocalToWorldMatrix();
  for (int s = 0; s < mesh->SubMeshCount(); ++s) {
    const Material* m = MaterialFor(static_cast<size_t>(s));
    if (m == nullptr) continue;
    DrawCommand draw;
    draw.mesh = mesh;
    draw.subMesh = s;
    draw.material = m;
    draw.model = model;
    draw.castShadows = castShadows;
    draw.receiveShadows = receiveShadows;
    out.push_back(draw);
  }
}

}  // namespace engine

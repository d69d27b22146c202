/*
 * Gives an object its own mesh on demand and tells the MeshRenderer beside it when its bounds may
 * have changed.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/MeshRenderer.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  if (!sharedMesh) return nullptr;
  // A different mesh assigned to sharedMesh since the last copy fails this comparison and is
  // cloned in turn.
  if (ownCopy_.lock() != sharedMesh.Shared()) {
    sharedMesh.Reset(sharedMesh->Clone());
    ownCopy_ = sharedMesh.Shared();
  }
  RendererBoundsChanged();
  return sharedMesh.Get();
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
  sharedMesh.Reset(std::move(m));
  // The given mesh counts as this object's own, so mesh() edits it without copying.
  ownCopy_ = sharedMesh.Shared();
  RendererBoundsChanged();
}

void MeshFilter::RendererBoundsChanged() const {
  if (MeshRenderer* renderer = GetComponent<MeshRenderer>()) renderer->BoundsChanged();
}

}  // namespace engine

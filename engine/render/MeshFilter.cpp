#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  if (!sharedMesh) return nullptr;
  if (ownCopy_.lock() != sharedMesh.Shared()) {
    sharedMesh.Reset(sharedMesh->Clone());
    ownCopy_ = sharedMesh.Shared();
  }
  return sharedMesh.Get();
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
  sharedMesh.Reset(std::move(m));
  ownCopy_ = sharedMesh.Shared();
}

}  // namespace engine

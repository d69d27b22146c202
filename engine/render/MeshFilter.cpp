#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  if (!sharedMesh) return nullptr;
  if (sharedMesh.Get() != ownCopy_) {
    sharedMesh.Reset(sharedMesh->Clone());
    ownCopy_ = sharedMesh.Get();
  }
  return sharedMesh.Get();
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
  sharedMesh.Reset(std::move(m));
  ownCopy_ = sharedMesh.Get();
}

}  // namespace engine

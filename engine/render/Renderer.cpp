/*
 * Registers a drawing component with the render system while it is enabled, and keeps its
 * materials either shared or as its own copies. Enabling adds it to the system and, when its
 * bounds follow the transform, starts listening for moves, which reach the system through
 * BoundsChanged. Its material list and shadow flags are turned into one draw command per sub-mesh.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Renderer::Fields(FieldVisitor& v) {
  FIELD(v, materials);
  FIELD(v, castShadows);
  FIELD(v, receiveShadows);
  FIELD(v, lightmapIndex);
  FIELD(v, lightmapScaleOffset);
}

Material* Renderer::sharedMaterial() const { return materials.empty() ? nullptr : materials[0].Get(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials.empty())
    materials.emplace_back(std::move(m));
  else
    materials[0].Reset(std::move(m));
}

Material* Renderer::Instance(size_t i) {
  if (i >= materials.size() || !materials[i]) return nullptr;
  if (ownCopies_.size() < materials.size()) ownCopies_.resize(materials.size());
  // A material assigned after the copy was made is copied again.
  if (ownCopies_[i].lock() != materials[i].Shared()) {
    // The clone takes the shared material's place in this list only. Recording it in ownCopies_
    // lets the next call find a match and return the same copy.
    materials[i].Reset(materials[i]->Clone());
    ownCopies_[i] = materials[i].Shared();
  }
  return materials[i].Get();
}

Material* Renderer::material() { return Instance(0); }

std::vector<Material*> Renderer::Materials() {
  std::vector<Material*> out;
  // An empty slot yields null, so the result keeps the indexes of `materials`.
  for (size_t i = 0; i < materials.size(); ++i) out.push_back(Instance(i));
  return out;
}

const Material* Renderer::MaterialFor(size_t i) const {
  if (materials.empty()) return nullptr;
  // With 2 materials, sub-mesh 5 gets index min(5, 1) = 1.
  return materials[std::min(i, materials.size() - 1)].Get();
}

size_t Renderer::SubmitSubMeshes(const Mesh& mesh, const Mat4& model, std::vector<DrawCommand>& out) const {
  // When no draw is appended, this index equals the final size of `out`.
  const size_t first = out.size();
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const Material* m = MaterialFor(static_cast<size_t>(s));
    if (m == nullptr) continue;
    DrawCommand draw;
    draw.mesh = &mesh;
    draw.subMesh = s;
    draw.material = m;
    draw.model = model;
    draw.castShadows = castShadows;
    draw.receiveShadows = receiveShadows;
    out.push_back(draw);
  }
  return first;
}

void Renderer::BoundsChanged() {
  if (system_ != nullptr) system_->Moved(*this);
}

void Renderer::OnEnable() {
  RenderSystem::Of().Add(this);
  if (BoundsFollowTransform()) Listen(transform());
}

void Renderer::OnDisable() {
  StopListening();
  if (system_ != nullptr) system_->Remove(this);
}

void Renderer::OnDestroy() {
  StopListening();
  if (system_ != nullptr) system_->Remove(this);
}

}  // namespace engine

#pragma once
// Holds the mesh a MeshRenderer draws. mesh() gives this object its own copy on first
// call, so deforming one car leaves the shared mesh and the other cars alone. The
// renderer's place in the culling index is taken from the mesh when the filter is
// enabled, at SetMesh and mesh(), and whenever the object moves; a mesh assigned to
// sharedMesh directly, or edited in a later frame, should be followed by
// MeshRenderer::BoundsChanged.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
  ENGINE_COMPONENT(MeshFilter)

 public:
  AssetRef<Mesh> sharedMesh;

  void Fields(FieldVisitor& v) override { FIELD(v, sharedMesh); }

  // This object's own mesh (a copy of the shared one, made once), or null without one.
  Mesh* mesh();
  void SetMesh(std::shared_ptr<Mesh> m);

 protected:
  void OnEnable() override { RendererBoundsChanged(); }

 private:
  // Weak so a freed copy's address, reused by a later shared mesh, never passes for
  // this object's own copy.
  std::weak_ptr<Mesh> ownCopy_;
  void RendererBoundsChanged() const;
};

}  // namespace engine

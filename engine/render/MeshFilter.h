#pragma once
// Holds the mesh a MeshRenderer draws. mesh() gives this object its own copy on first
// call, so deforming one car leaves the shared mesh and the other cars alone.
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

 private:
  // Weak so a freed copy's address, reused by a later shared mesh, never passes for
  // this object's own copy.
  std::weak_ptr<Mesh> ownCopy_;
};

}  // namespace engine

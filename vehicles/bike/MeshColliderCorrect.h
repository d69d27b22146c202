#pragma once
// On a collision, moves the parts hanging under this object onto `Mesh`, where they stay
// where they are in the world.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class MeshColliderCorrect final : public engine::Component {
  ENGINE_COMPONENT(MeshColliderCorrect)

 public:
  engine::Ref<engine::GameObject> Mesh;
  std::vector<engine::Ref<engine::GameObject>> parts;  // this object and all under it, depth first

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Mesh);
    FIELD(v, parts);
  }

 protected:
  void OnCollisionEnter(const engine::Collision&) override;
};

}  // namespace game

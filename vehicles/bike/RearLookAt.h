#pragma once
// Keeps a part turned along the line from its target to itself, shifted by an offset.
#include "engine/core/Component.h"

namespace game {

class RearLookAt final : public engine::Component {
  ENGINE_COMPONENT(RearLookAt)

 public:
  engine::Ref<engine::GameObject> target;
  engine::Vec3 position{0.f};  // m, added to the look line

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, target);
    FIELD(v, position);
  }

 protected:
  void Update() override;
};

}  // namespace game

#pragma once
// Moves its rigid body's centre of mass to `COM` (the body's own frame) when it starts.
#include "engine/core/Component.h"

namespace game {

class Tormund_SetCom final : public engine::Component {
  ENGINE_COMPONENT(Tormund_SetCom)

 public:
  engine::Vec3 COM{0.f};  // m, in the body's frame

  void Fields(engine::FieldVisitor& v) override { FIELD(v, COM); }

 protected:
  void Start() override;
};

}  // namespace game

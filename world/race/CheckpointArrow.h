#pragma once
// The checkpoint run's guide arrow: it rides above the player's car and turns, each late
// frame, to point at its target.
//
// Scene data: Height above the car; Target set by the run.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class CheckpointArrow final : public engine::Component {
  ENGINE_COMPONENT(CheckpointArrow)

 public:
  float Height = 3.f;  // m above the car
  engine::Ref<engine::GameObject> Target;  // the object it points at

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Height);
    FIELD(v, Target);
  }

 protected:
  void LateUpdate() override;
};

}  // namespace game

#pragma once
// A trigger volume on one of the character's hands: while the character attacks, whatever
// it touches takes a fist hit through its damage receivers.
#include "engine/core/Component.h"

namespace game {

class ThirdPersonController;

class FistTrigger final : public engine::Component {
  ENGINE_COMPONENT(FistTrigger)

 public:
  engine::Ref<ThirdPersonController> Controller;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, Controller); }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

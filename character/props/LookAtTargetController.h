#pragma once
// Keeps its object facing a target, at once or easing toward it.
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace game {

class LookAtTargetController final : public engine::Component {
  ENGINE_COMPONENT(LookAtTargetController)

 public:
  engine::Ref<engine::GameObject> Target;
  bool smooth = true;
  float damping = 6;  // per second, fraction of the turn

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Target);
    FIELD(v, smooth);
    FIELD(v, damping);
  }

 protected:
  void LateUpdate() override {
    if (!Target) return;
    const engine::Vec3 to = Target->transform().Position() - transform().Position();
    if (smooth) {
      const engine::Quat look = engine::math::LookRotation(to);
      transform().SetRotation(engine::math::Slerp(transform().Rotation(), look, damping * engine::Time::DeltaTime()));
    } else {
      transform().LookAt(Target->transform().Position());
    }
  }
};

}  // namespace game

#pragma once
// A brake caliper that stays with its wheel and turns with the steering but does not spin:
// outside the garage it hangs from a pivot on the wheel collider's object that follows the
// wheel model's centre and the steer angle.
#include "engine/core/Component.h"

namespace game {

class Dravik_WheelCollider;

class Dravik_Caliper final : public engine::Component {
  ENGINE_COMPONENT(Dravik_Caliper)

 public:
  engine::Ref<Dravik_WheelCollider> wheelCollider;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> pivot_;
  engine::Quat pivotRotation_{1, 0, 0, 0};
};

}  // namespace game

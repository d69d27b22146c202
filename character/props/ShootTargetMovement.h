#pragma once
// A shooting target that slides sideways and turns back at whatever stands half a metre to
// either side.
#include "engine/core/Component.h"

namespace game {

class ShootTargetMovement final : public engine::Component {
  ENGINE_COMPONENT(ShootTargetMovement)

 public:
  static constexpr float kFeelerLength = 0.5f;  // m
  float Speed = 1;                              // m/s

  void Fields(engine::FieldVisitor& v) override { FIELD(v, Speed); }

 protected:
  void Update() override;

 private:
  float direction_ = 1;  // +1 to the right, -1 to the left
};

}  // namespace game

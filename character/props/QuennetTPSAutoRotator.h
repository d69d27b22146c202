#pragma once
// Turns its object steadily about an axis (a pickup on show, a fan).
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace game {

class QuennetTPSAutoRotator final : public engine::Component {
  ENGINE_COMPONENT(QuennetTPSAutoRotator)

 public:
  float Speed = 1;
  engine::Vec3 RotateAxis{0, 1, 0};  // degrees per second at Speed 1
  engine::Space Space = engine::Space::World;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Speed);
    FIELD(v, RotateAxis);
    FIELD(v, Space);
  }

 protected:
  void Update() override { transform().Rotate(RotateAxis * Speed * engine::Time::DeltaTime(), Space); }
};

}  // namespace game

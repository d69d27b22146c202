#pragma once
// Throws its rigid body when it appears: a push in its own frame and a spin, each optionally
// made random within a range (a spent casing, a flying piece).
#include "engine/core/Component.h"

namespace game {

class AddForceAndAngularVelocity final : public engine::Component {
  ENGINE_COMPONENT(AddForceAndAngularVelocity)

 public:
  engine::Vec3 Force{0.f};            // N, own frame
  engine::Vec3 AngularVelocity{0.f};  // rad/s
  bool GenerateRandomForce = false;
  float RandomForceRange = 1;
  bool GenerateRandomAngularVelocity = false;
  float RandomAngularVelocityRange = 1;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Force);
    FIELD(v, AngularVelocity);
    FIELD(v, GenerateRandomForce);
    FIELD(v, RandomForceRange);
    FIELD(v, GenerateRandomAngularVelocity);
    FIELD(v, RandomAngularVelocityRange);
  }

 protected:
  void Start() override;
};

}  // namespace game

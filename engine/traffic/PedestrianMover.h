#pragma once
// The package's stand-in legs for a person: turns a PedestrianWalker's outputs into motion
// of the object (speed = clamp(throttle − brake, 0, 1) × walkSpeed, turning at
// steering × 45° / turnResponse per second), standing on the walkway's height. A body with
// animated legs replaces it by registering its own callbacks with the walker.
#include "engine/core/Component.h"

namespace engine {

class PedestrianWalker;

class PedestrianMover final : public Component {
  ENGINE_COMPONENT(PedestrianMover)

 public:
  float walkSpeed = 1.4f;     // m/s at full throttle
  float turnResponse = 0.2f;  // s

  void Fields(FieldVisitor& v) override {
    FIELD(v, walkSpeed);
    FIELD(v, turnResponse);
  }
  // After the walker has decided.
  int ExecutionOrder() const override { return -10; }

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  Ref<PedestrianWalker> walker_;
  float speed_ = 0;      // m/s
  float direction_ = 0;  // degrees
};

}  // namespace engine

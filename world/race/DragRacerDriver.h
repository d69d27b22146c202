#pragma once
// Drives a drag race opponent: once the count-down has run it holds the throttle and keeps
// the heading it was created with. Its root is the race's "DragCar" and its body colliders
// are "DragCarCollider", so the finish tells it from the player's car.
#include "engine/core/Component.h"

namespace game {

class Dravik_CarControllerV3;

class DragRacerDriver final : public engine::Component {
  ENGINE_COMPONENT(DragRacerDriver)

 public:
  static constexpr const char* kCarTag = "DragCar";
  static constexpr const char* kColliderTag = "DragCarCollider";

  float throttle = 0.6f;    // 0..1
  float startDelay = 4.f;   // s, until "GO !"
  float steerPerDegree = 0.1f;  // steering input per degree off the heading

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, throttle);
    FIELD(v, startDelay);
    FIELD(v, steerPerDegree);
  }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Ref<Dravik_CarControllerV3> car_;
  engine::Vec3 heading_{0, 0, 1};
  float waited_ = 0;
};

}  // namespace game

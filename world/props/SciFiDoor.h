#pragma once
// A two-leaf sliding door that opens for the on-foot player: within PlayerDistanceToOpen
// the leaves slide DoorMovementLenght apart, otherwise back shut, each frame covering
// DoorSpeed × frame time of the remaining way.
#include "engine/core/Component.h"

namespace game {

class ThirdPersonController;

class SciFiDoor final : public engine::Component {
  ENGINE_COMPONENT(SciFiDoor)

 public:
  float PlayerDistanceToOpen = 5.f;  // m
  float DoorMovementLenght = 2.f;    // m each leaf
  float DoorSpeed = 8.f;             // share of the way per second
  engine::Ref<engine::GameObject> LeftDoor;
  engine::Ref<engine::GameObject> RightDoor;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, PlayerDistanceToOpen);
    FIELD(v, DoorMovementLenght);
    FIELD(v, DoorSpeed);
    FIELD(v, LeftDoor);
    FIELD(v, RightDoor);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<ThirdPersonController> player_;
  engine::Vec3 leftClosed_{0.f}, rightClosed_{0.f}, leftOpen_{0.f}, rightOpen_{0.f};
};

}  // namespace game

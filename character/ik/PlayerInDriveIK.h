#pragma once
// Pins the seated character to its vehicle: in each IK pass the body takes the seat's spine
// point and both hands and feet their grips. The boarding code swaps the animation
// controllers, points IKPoints at the seat and enables this; on enabling, the phone goes
// back into the pocket and the hands are emptied.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHooks.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

struct SeatIKPoints {
  engine::Ref<engine::GameObject> _Spine;
  engine::Ref<engine::GameObject> rightHand;
  engine::Ref<engine::GameObject> leftHand;
  engine::Ref<engine::GameObject> rightFoot;
  engine::Ref<engine::GameObject> leftFoot;
  void Fields(engine::FieldVisitor& v) {
    FIELD(v, _Spine);
    FIELD(v, rightHand);
    FIELD(v, leftHand);
    FIELD(v, rightFoot);
    FIELD(v, leftFoot);
  }
};

class PlayerInDriveIK final : public engine::Component, public engine::AnimatorIKHandler {
  ENGINE_COMPONENT(PlayerInDriveIK)

 public:
  engine::AssetRef<engine::AnimatorController> ThirdPersonAnimatorController;  // on foot
  engine::AssetRef<engine::AnimatorController> DrivingAnimator;               // seated
  SeatIKPoints IKPoints;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, ThirdPersonAnimatorController);
    FIELD(v, DrivingAnimator);
    FIELD(v, IKPoints);
  }
  void OnAnimatorIK(int layerIndex) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::Animator> animator_;
};

}  // namespace game

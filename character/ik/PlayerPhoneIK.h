#pragma once
// Holds the phone in the right hand in front of the face: in each IK pass the right hand
// goes to its point and the head looks at the phone.
#include "engine/anim/AnimatorHooks.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace game {

struct PhoneIKPoints {
  engine::Ref<engine::GameObject> HeadTarget;
  engine::Ref<engine::GameObject> rightHand;
  void Fields(engine::FieldVisitor& v) {
    FIELD(v, HeadTarget);
    FIELD(v, rightHand);
  }
};

class PlayerPhoneIK final : public engine::Component, public engine::AnimatorIKHandler {
  ENGINE_COMPONENT(PlayerPhoneIK)

 public:
  PhoneIKPoints IKPoints;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, IKPoints); }
  void OnAnimatorIK(int layerIndex) override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Animator> animator_;
};

}  // namespace game

#include "character/ik/PlayerInDriveIK.h"

#include "character/ik/PlayerPhoneIK.h"
#include "character/phone/MobileScreen.h"
#include "engine/anim/Animator.h"

namespace game {

void PlayerInDriveIK::Awake() { animator_ = GetComponent<engine::Animator>(); }

void PlayerInDriveIK::OnEnable() {
  if (PlayerPhoneIK* phone = GetComponent<PlayerPhoneIK>()) phone->SetEnabled(false);
  if (MobileScreen* mobile = GetComponent<MobileScreen>()) {
    mobile->IsMobile = true;
    mobile->EqueMobile();
  }
}

void PlayerInDriveIK::OnAnimatorIK(int) {
  engine::Animator* a = animator_.Get();
  if (a == nullptr) return;
  if (engine::GameObject* spine = IKPoints._Spine.Get()) {
    a->SetBodyPosition(spine->transform().Position());
    a->SetBodyRotation(spine->transform().Rotation());
  }
  const std::pair<engine::AvatarIKGoal, const engine::Ref<engine::GameObject>*> limbs[] = {
      {engine::AvatarIKGoal::LeftHand, &IKPoints.leftHand},
      {engine::AvatarIKGoal::RightHand, &IKPoints.rightHand},
      {engine::AvatarIKGoal::RightFoot, &IKPoints.rightFoot},
      {engine::AvatarIKGoal::LeftFoot, &IKPoints.leftFoot}};
  for (const auto& [goal, point] : limbs) {
    a->SetIKPositionWeight(goal, 1);
    a->SetIKRotationWeight(goal, 1);
    if (engine::GameObject* p = point->Get()) {
      a->SetIKPosition(goal, p->transform().Position());
      a->SetIKRotation(goal, p->transform().Rotation());
    }
  }
}

}  // namespace game

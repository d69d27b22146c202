/*
 * Applies the hand and head goals independently in each IK pass, so a missing hand point or head
 * target drops just its own part of the pose.
 */
#include "character/ik/PlayerPhoneIK.h"

#include "engine/anim/Animator.h"

namespace game {

void PlayerPhoneIK::Awake() { animator_ = GetComponent<engine::Animator>(); }

void PlayerPhoneIK::OnAnimatorIK(int) {
  engine::Animator* a = animator_.Get();
  if (a == nullptr) return;
  if (engine::GameObject* hand = IKPoints.rightHand.Get()) a->HoldIKGoal(engine::AvatarIKGoal::RightHand, hand->transform());
  if (engine::GameObject* head = IKPoints.HeadTarget.Get()) {
    a->SetLookAtWeight(1, 0, 1, 0.5f, 0.5f);
    a->SetLookAtPosition(head->transform().Position());
  }
}

}  // namespace game

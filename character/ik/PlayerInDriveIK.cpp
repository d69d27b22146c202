/*
 * Switches the phone's IK off on enabling, so that the two handlers don't both pull at the right
 * hand, then passes the seat's points to HoldSeatedPose in each IK pass.
 */
#include "character/ik/PlayerInDriveIK.h"

#include "character/ik/PlayerPhoneIK.h"
#include "character/ik/SeatedPose.h"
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
  // The points go by position and share one type, so a swapped pair would still compile; note the
  // right foot comes before the left.
  HoldSeatedPose(*a, {IKPoints._Spine.Get(), IKPoints.leftHand.Get(), IKPoints.rightHand.Get(),
                      IKPoints.rightFoot.Get(), IKPoints.leftFoot.Get()});
}

}  // namespace game

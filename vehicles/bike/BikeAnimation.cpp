/*
 * Drives the rider's animator in two passes. Update turns the bike's wheelie, speed, steering and
 * ground contact into stored flags and blend values; OnAnimatorIK then reads them to pin hands and
 * feet and, in some wheelie modes, to move the body towards a wheelie pose. The pose blend comes
 * after the pinning because it overwrites the foot positions set there.
 */
#include "vehicles/bike/BikeAnimation.h"

#include "character/phone/MobileScreen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "vehicles/bike/BikeControl.h"

namespace game {

namespace math = engine::math;
using engine::AvatarIKGoal;

void BikeAnimation::Awake() { animator_ = GetComponent<engine::Animator>(); }

void BikeAnimation::OnEnable() {
  if (MobileScreen* phone = GetComponent<MobileScreen>()) phone->EqueMobileFromMotobike();
}

void BikeAnimation::Update() {
  const BikeControl* bike = BikeScript.Get();
  if (bike == nullptr) return;
  const float dt = engine::Time::DeltaTime();
  // Only crossing 10 restarts the blend clock, in either direction; blendBack_ then tells
  // PoseBlend to run it in reverse.
  if (bike->Wheelie > 10 && !inWheelie_) {
    inWheelie_ = true;
    blendBack_ = false;
    blendTime_ = 0;
  } else if (bike->Wheelie <= 10 && inWheelie_) {
    inWheelie_ = false;
    blendBack_ = true;
    blendTime_ = 0;
  }
  // Above 50 the steering passes straight through; otherwise it fades at 10 per second, so a full
  // 1 is gone in 0.1 s.
  steerBlend_ = (bike->speed > 50 && recentlyGrounded_) ? bike->steer : math::MoveTowards(steerBlend_, 0, 10 * dt);
  if (bike->grounded) {
    // A grace period for bumps: the timer falls from 2 at 10 per second, so the flag drops only
    // after about 0.2 s in the air.
    groundTimer_ = 2;
    recentlyGrounded_ = true;
  } else {
    groundTimer_ = math::MoveTowards(groundTimer_, 0, 10 * dt);
    if (groundTimer_ == 0) recentlyGrounded_ = false;
  }
  signedSpeed_ = (bike->currentGear == 0 && bike->Backward) ? -bike->speed : bike->speed;
  if (engine::Animator* a = animator_.Get()) {
    a->SetFloat("speed", signedSpeed_);
    a->SetFloat("right", steerBlend_);
    a->SetBool("grounded", true);
  }
}

void BikeAnimation::OnAnimatorIK(int) {
  engine::Animator* a = animator_.Get();
  const BikeControl* bike = BikeScript.Get();
  if (a == nullptr || bike == nullptr) return;
  if (!ikActive) {
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, 0);
    a->SetIKRotationWeight(AvatarIKGoal::RightHand, 0);
    return;
  }
  const auto pin = [a](AvatarIKGoal goal, const engine::Ref<engine::GameObject>& point) {
    a->SetIKPositionWeight(goal, 1);
    a->SetIKRotationWeight(goal, 1);
    if (const engine::GameObject* p = point.Get()) {
      a->SetIKPosition(goal, p->transform().Position());
      a->SetIKRotation(goal, p->transform().Rotation());
    }
  };
  pin(AvatarIKGoal::LeftHand, IKPoints.leftHand);
  // The margin of -1 keeps the grips held while the bike barely rolls back, so the limbs do not
  // flicker around standstill.
  if (signedSpeed_ > -1) {
    pin(AvatarIKGoal::RightHand, IKPoints.rightHand);
    pin(AvatarIKGoal::RightFoot, IKPoints.rightFoot);
    if ((IKPoints.leftFoot && bike->speed > 5 && !leftFootFree_) || IKTEST) pin(AvatarIKGoal::LeftFoot, IKPoints.leftFoot);
  } else {
    for (AvatarIKGoal goal : {AvatarIKGoal::RightHand, AvatarIKGoal::RightFoot, AvatarIKGoal::LeftFoot}) {
      a->SetIKPositionWeight(goal, 0);
      a->SetIKRotationWeight(goal, 0);
    }
  }
  const bool wheelieMode = bike->speed > 20 && wheelieMode_ > 3;
  // This flag latches and is not cleared when the wheelie ends, which lets the reverse blend still
  // play while speed and mode allow it.
  if ((inWheelie_ && wheelieMode) || DebugAnimators) poseBlendActive_ = true;
  if (poseBlendActive_ && (wheelieMode || DebugAnimators)) PoseBlend(*a);
}

void BikeAnimation::PoseBlend(engine::Animator& a) {
  // With no poses listed the method ends here, leaving the pinned limbs as they are.
  if (poseIndex_ >= static_cast<int>(IKPoints.TakcharkhModes.size())) return;
  const WheeliePose& pose = IKPoints.TakcharkhModes[poseIndex_];
  blendTime_ += engine::Time::DeltaTime();
  float t = math::Clamp01(blendTime_ / lerpDuration);
  // With lerpDuration 1, 0.25 s into the blend t is 0.25 going up and 0.75 coming back.
  if (blendBack_) t = 1 - t;
  if (const engine::GameObject* spine = pose.Spine.Get()) {
    a.SetBodyPosition(math::Lerp(a.BodyPosition(), spine->transform().Position(), t));
    a.SetBodyRotation(math::Slerp(a.BodyRotation(), spine->transform().Rotation(), t));
  }
  const std::pair<AvatarIKGoal, const engine::Ref<engine::GameObject>*> feet[] = {
      {AvatarIKGoal::LeftFoot, &IKPoints.leftFoot}, {AvatarIKGoal::RightFoot, &IKPoints.rightFoot}};
  const engine::Ref<engine::GameObject>* mods[] = {&pose.LeftFootMod, &pose.RightFootMod};
  for (int i = 0; i < 2; ++i) {
    const engine::GameObject* from = feet[i].second->Get();
    const engine::GameObject* to = mods[i]->Get();
    // A foot lacking either point keeps its pinned position.
    if (from == nullptr || to == nullptr) continue;
    a.SetIKPosition(feet[i].first, math::Lerp(from->transform().Position(), to->transform().Position(), t));
  }
}

}  // namespace game

/*
 * Puts the animator's body at the body point's position and rotation, then holds each hand and
 * foot goal at its own point's transform. Nothing is kept between calls.
 */
#include "character/ik/SeatedPose.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void HoldSeatedPose(engine::Animator& animator, const SeatedPosePoints& points) {
  if (points.body != nullptr) {
    animator.SetBodyPosition(points.body->transform().Position());
    animator.SetBodyRotation(points.body->transform().Rotation());
  }
  // Each goal is paired with its point, so one null test below serves all four limbs.
  const std::pair<engine::AvatarIKGoal, const engine::GameObject*> limbs[] = {
      {engine::AvatarIKGoal::LeftHand, points.leftHand},
      {engine::AvatarIKGoal::RightHand, points.rightHand},
      {engine::AvatarIKGoal::RightFoot, points.rightFoot},
      {engine::AvatarIKGoal::LeftFoot, points.leftFoot}};
  for (const auto& [goal, point] : limbs) {
    if (point != nullptr) animator.HoldIKGoal(goal, point->transform());
  }
}

}  // namespace game

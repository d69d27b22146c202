/*
 * Plants a humanoid's feet on the ground in the IK pass of layer 0. Start builds helper objects
 * for each foot and schedules StartFootPlacement, which opens the gate OnAnimatorIK waits for.
 * Each pass casts under both feet and eases their heights and weights, then PlaceBody shifts the
 * root and body, and the foot goals are set last. Eased values and measured heights carry over
 * between passes, so the order of the steps matters.
 */
#include "character/ik/QuennetFootPlacement.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

using engine::Vec3;
namespace math = engine::math;

void QuennetFootPlacement::Start() {
  animator_ = GetComponent<engine::Animator>();
  engine::Animator* animator = animator_.Get();
  // Returning here, or below for a missing foot bone, skips the Invoke at the end, so placement
  // isn't scheduled for such a rig.
  if (animator == nullptr || !animator->IsHuman()) return;
  for (Foot& foot : feet_) {
    engine::Transform* bone = animator->GetBoneTransform(foot.bone);
    if (bone == nullptr) return;
    const std::string side = foot.goal == engine::AvatarIKGoal::LeftFoot ? "Left" : "Right";
    engine::GameObject* position = engine::GameObject::Create(side + " Foot Position");
    position->transform().SetParent(&transform(), false);
    position->transform().SetPosition(bone->Position());
    foot.position = position;
    engine::GameObject* baseUp = engine::GameObject::Create(side + " Foot BASE UP");
    baseUp->transform().SetParent(bone, false);
    foot.baseUp = baseUp;
  }
  Invoke("StartFootPlacement", 0.1f, [this] { StartFootPlacement(); });
}

void QuennetFootPlacement::StartFootPlacement() {
  engine::Animator* animator = animator_.Get();
  if (animator == nullptr) return;
  started_ = true;
  for (Foot& foot : feet_)
    if (engine::GameObject* p = foot.position.Get()) p->transform().SetPosition(animator->GetBoneTransform(foot.bone)->Position());
}

// With no layers chosen the mask falls back to bit 0, the first layer, instead of matching
// nothing.
uint32_t QuennetFootPlacement::Mask() const { return GroundLayers != 0 ? static_cast<uint32_t>(GroundLayers) : 1u; }

float QuennetFootPlacement::Scale() const { return transform().LossyScale().y; }

// Finds the nearest surface below the origin that isn't part of the character. All hits are
// gathered because the character's own colliders could otherwise hide the ground. When nothing is
// found, hit is left untouched.
bool QuennetFootPlacement::Cast(const Vec3& origin, float castRadius, float distance, engine::RaycastHit& hit) const {
  bool found = false;
  for (const engine::RaycastHit& h : engine::Physics::SphereCastAll(origin, castRadius, -math::Up(), distance, Mask(),
                                                                    engine::Physics::Triggers::Ignore)) {
    if (h.collider->transform().IsChildOf(transform())) continue;
    if (!found || h.distance < hit.distance) hit = h;
    found = true;
  }
  return found;
}

void QuennetFootPlacement::CastFoot(Foot& foot) {
  engine::Animator& animator = *animator_;
  const Vec3 ankle = animator.GetIKPosition(foot.goal);
  const Vec3 origin = ankle + math::Up() * RaycastHeight + transform().Forward() * 0.12f;
  engine::RaycastHit hit;
  foot.hit = Cast(origin, radius, RaycastMaxDistance, hit);
  // On a miss the foot keeps its earlier ground and tilt.
  if (!foot.hit) return;
  // The sphere may meet the edge of a kerb beside the foot; the height is read by a ray
  // straight under the ankle, and only where that finds nothing from the plane the sphere met.
  Vec3 n = hit.normal;
  engine::RaycastHit under;
  const Vec3 above{ankle.x, origin.y, ankle.z};
  if (Cast(above, 0, RaycastMaxDistance, under)) {
    foot.ground = under.point;
    n = under.normal;
  } else {
    // Solves the plane for its height under the ankle: a normal of (0.6, 0.8, 0) met at height 1,
    // with the ankle 0.2 further along x, gives 1 - 0.12 / 0.8 = 0.85. A nearly upright surface is
    // treated as level, since dividing by a tiny n.y would throw the height far off.
    if (n.y < 0.1f) n = math::Up();
    foot.ground = {ankle.x, hit.point.y - (n.x * (ankle.x - hit.point.x) + n.z * (ankle.z - hit.point.z)) / n.y, ankle.z};
  }
  if (engine::GameObject* p = foot.position.Get()) p->transform().SetPosition(hit.point);
  const float dt = engine::Time::DeltaTime();
  foot.tilt = math::Slerp(foot.tilt, math::FromToRotation(transform().Up(), n), 20 * dt);
}

void QuennetFootPlacement::OnAnimatorIK(int layerIndex) {
  engine::Animator* animator = animator_.Get();
  if (layerIndex != 0 || !started_ || animator == nullptr) return;
  const float dt = engine::Time::DeltaTime();
  const float rootY = transform().Position().y;

  for (Foot& foot : feet_) {
    if (UseDynamicFootPlacing) {
      // The measured height is written further down, so this is the value from an earlier pass.
      foot.heightFromGround = foot.measured * FootHeightMultiplier;
    } else {
      const std::string& curve = foot.goal == engine::AvatarIKGoal::LeftFoot ? LeftFootHeightCurveName : RightFootHeightCurveName;
      foot.heightFromGround = math::Lerp(foot.heightFromGround, animator->GetFloat(curve) * 0.5f, 20 * dt);
    }
    CastFoot(foot);
    if (foot.hit && foot.ground.y < rootY + MaxStepHeight)
      foot.targetY = foot.ground.y + FootHeight * Scale() + foot.heightFromGround;
    // A foot near the ground takes on the slope quickly, at rate 8; a lifted one lets go of it at
    // rate 1.
    foot.rotationWeight = foot.heightFromGround < 0.3f ? math::Lerp(foot.rotationWeight, 1, 8 * dt)
                                                       : math::Lerp(foot.rotationWeight, 0, dt);
  }
  const float ikWeight = ikWeight_;
  ikWeight_ = math::Lerp(ikWeight_, SmoothIKTransition ? 1.f : 0.f, 5 * dt);

  if (ikWeight < 0.1f || GlobalWeight < 0.01f || !feet_[0].hit || !feet_[1].hit || !EnableFootPlacement) return;
  for (Foot& foot : feet_) {
    const float soleY = animator->GetIKPosition(foot.goal).y - FootHeight * Scale();
    foot.measured = std::min(std::abs(rootY - soleY), 1.f);
  }
  // This may move the root, but the checks below keep using the rootY from the start of the pass,
  // the height the foot targets were judged against.
  PlaceBody(rootY);
  const float weight = ikWeight * GlobalWeight;
  for (Foot& foot : feet_) {
    if (foot.ground.y >= rootY + MaxStepHeight || foot.ground.y >= rootY + RaycastHeight) continue;
    const Vec3 animated = animator->GetIKPosition(foot.goal);
    animator->SetIKPosition(foot.goal, {animated.x, foot.targetY, animated.z});
    animator->SetIKPositionWeight(foot.goal, weight);
    animator->SetIKRotation(foot.goal, foot.tilt * animator->GetIKRotation(foot.goal));
    animator->SetIKRotationWeight(foot.goal, weight * foot.rotationWeight);
  }
}

void QuennetFootPlacement::PlaceBody(float rootY) {
  engine::Animator& animator = *animator_;
  const float dt = engine::Time::DeltaTime();
  const Vec3 root = transform().Position();
  engine::RaycastHit below;
  // The cast starts above the root so that ground the root has sunk into is still found.
  theresGroundBelow_ = Cast(root + math::Up() * RaycastDistanceToGround, GroundCheckRadius, RaycastDistanceToGround + 0.2f, below);
  if (theresGroundBelow_) {
    groundSlope_ = math::Angle(below.normal, math::Up());
    groundBelowY_ = below.point.y;
  }

  if (KeepCharacterOnGround) {
    BodyHeightPosition = math::Clamp(BodyHeightPosition, 0.005f, 1.f);
    if (theresGroundBelow_) {
      const float y = math::Lerp(root.y, groundBelowY_ - BodyHeightPosition, Force * engine::Time::FixedDeltaTime());
      transform().SetPosition({root.x, y, root.z});
    }
  }
  // The pending flag keeps one unblock call in flight at a time. The call also reseeds
  // LastBodyPositionY, so easing resumes from the current body height, not one from before the
  // block.
  if (theresGroundBelow_ && BlockBodyPositioning && !unblockPending_) {
    unblockPending_ = true;
    Invoke("UnblockBodyPositioning", 0.5f, [this] {
      unblockPending_ = false;
      BlockBodyPositioning = false;
      if (engine::Animator* a = animator_.Get()) LastBodyPositionY = a->BodyPosition().y;
    });
  }

  const Vec3 body = animator.BodyPosition();
  Animation_Y_BodyPosition = body.y;
  float placedY = body.y;
  if (!EnableDynamicBodyPlacing) {
    if (!BlockBodyPositioning && theresGroundBelow_) {
      placedY = math::Lerp(LastBodyPositionY, body.y, UpAndDownForce * dt);
      animator.SetBodyPosition({body.x, placedY, body.z});
    }
  } else if (!feet_[0].hit || !feet_[1].hit || LastBodyPositionY == 0) {
    // Easing needs an earlier height, and 0 counts as having none; this pass just records the
    // animated one.
    NewAnimationBodyPosition = body;
  } else {
    float offset = 0;
    // The body sinks far enough for the lower foot to reach. With grounds at 0 and -0.3 from the
    // root and no foot lift the offset is -0.3, cut to -0.2 if MaxBodyCrouchHeight is 0.2.
    // Starting from 0 means higher ground doesn't raise the body.
    for (const Foot& foot : feet_) offset = std::min(offset, foot.ground.y - rootY - foot.heightFromGround * 0.5f);
    offset = math::Clamp(offset, -MaxBodyCrouchHeight, 0.f);
    NewAnimationBodyPosition = body + math::Up() * offset;
    NewAnimationBodyPosition.y =
        math::Lerp(LastBodyPositionY, NewAnimationBodyPosition.y, (UpAndDownForce + groundSlope_ / 20) * dt);
    // A height jump of 1 or more, as after a teleport, isn't eased: the animated body stands and
    // becomes the new starting height.
    if (!JustCalculateBodyPosition && std::abs(body.y - LastBodyPositionY) < 1) {
      animator.SetBodyPosition(NewAnimationBodyPosition);
      placedY = NewAnimationBodyPosition.y;
    }
  }
  LastBodyPositionY = placedY;
}

}  // namespace game

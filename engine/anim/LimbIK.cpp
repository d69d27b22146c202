/*
 * Poses limbs and spines by changing bone rotations, leaving bone lengths alone. Both solvers
 * start from the pose the bones have when called, so they belong after the animation is applied,
 * and a second call builds on the first. SolveTwoBone sets the two joint angles and then swings
 * the limb onto the target; LookAt goes up the chain, measuring the remaining turn anew at each
 * bone.
 */
#include "engine/anim/LimbIK.h"

#include <cmath>

namespace engine {
namespace {

float AngleBetween(const Vec3& a, const Vec3& b) {
  // Rounding can push the dot product just past 1, where acos gives NaN.
  return std::acos(math::Clamp(math::Dot(math::Normalized(a), math::Normalized(b)), -1.f, 1.f));
}

Quat AxisAngleRadians(const Vec3& axis, float radians) { return glm::angleAxis(radians, math::Normalized(axis)); }

}  // namespace

void LimbIK::SolveTwoBone(Transform& upper, Transform& lower, Transform& end, const Vec3& target, float weight,
                          const Vec3& bendHint) {
  weight = math::Clamp01(weight);
  if (weight <= 0.f || !math::IsFinite(target)) return;
  const Vec3 a = upper.Position(), b = lower.Position(), c = end.Position();
  // The weight moves the target rather than the angles: at 0.5 the solver reaches for the point
  // halfway between end and target.
  const Vec3 t = c + (target - c) * weight;
  const float lab = math::Distance(a, b), lcb = math::Distance(b, c);
  if (lab < 1e-5f || lcb < 1e-5f) return;
  // The upper bound stops just short of a straight limb, 0.79992 for two bones of 0.4, and the
  // lower one keeps the divisions below away from zero.
  const float lat = math::Clamp(math::Distance(a, t), 1e-4f, (lab + lcb) * 0.9999f);

  // The bend plane: where the middle joint sits off the line from root to end, or the hint.
  Vec3 ac = c - a;
  if (math::SqrMagnitude(ac) < 1e-10f) ac = b - a;
  Vec3 pole = math::ProjectOnPlane(b - a, math::Normalized(ac));
  // The threshold scales with the bone: for a length of 0.4, a joint less than 0.0004 off the line
  // counts as straight.
  if (math::Magnitude(pole) < lab * 1e-3f) pole = math::ProjectOnPlane(bendHint, math::Normalized(ac));
  Vec3 axis0 = math::Cross(ac, pole);
  // A hint that is zero or runs along the limb gives no bend plane, and the limb keeps its pose.
  if (math::SqrMagnitude(axis0) < 1e-12f) return;
  axis0 = math::Normalized(axis0);

  const float acab0 = AngleBetween(c - a, b - a);
  const float babc0 = AngleBetween(a - b, c - b);
  // For bones of 0.3 and 0.4 and a distance of 0.5, the root angle is acos(0.6), about 53 degrees,
  // and the middle one acos(0), 90 degrees.
  const float acab1 = std::acos(math::Clamp((lcb * lcb - lab * lab - lat * lat) / (-2.f * lab * lat), -1.f, 1.f));
  const float babc1 = std::acos(math::Clamp((lat * lat - lab * lab - lcb * lcb) / (-2.f * lab * lcb), -1.f, 1.f));

  const Quat upperWorld = upper.Rotation(), lowerWorld = lower.Rotation();
  // The corrections are multiplied on the right of the local rotations, so the world axis is first
  // taken into each bone's own frame.
  const Quat r0 = AxisAngleRadians(math::Inverse(upperWorld) * axis0, acab1 - acab0);
  const Quat r1 = AxisAngleRadians(math::Inverse(lowerWorld) * axis0, babc1 - babc0);
  upper.SetLocalRotation(upper.LocalRotation() * r0);
  lower.SetLocalRotation(lower.LocalRotation() * r1);

  // Then swing the whole limb so its end lies on the line to the target.
  const Vec3 c1 = end.Position();
  const Vec3 from = c1 - a, to = t - a;
  const Vec3 axis1 = math::Cross(from, to);
  if (math::SqrMagnitude(axis1) > 1e-12f) {
    const Quat swing = AxisAngleRadians(math::Inverse(upper.Rotation()) * axis1, AngleBetween(from, to));
    upper.SetLocalRotation(upper.LocalRotation() * swing);
  }
}

void LimbIK::LookAt(const std::vector<Transform*>& chain, int headBones, const Vec3& target, float weight,
                    float bodyWeight, float headWeight, float maxAngle) {
  weight = math::Clamp01(weight);
  if (weight <= 0.f || chain.empty() || !math::IsFinite(target)) return;
  Transform& head = *chain.back();
  const Vec3 eye = head.Position();
  const Vec3 animated = head.Forward();
  Vec3 wanted = math::Normalized(target - eye);
  if (math::SqrMagnitude(wanted) < 1e-10f) return;
  // Clamp the facing to the cone around the animated one.
  const float angle = math::Angle(animated, wanted);
  if (angle > maxAngle) {
    const Vec3 axis = math::Cross(animated, wanted);
    // A target straight behind leaves no axis in the cross product, so the head turns about its up
    // direction.
    const Vec3 turnAxis = math::SqrMagnitude(axis) > 1e-10f ? axis : head.Up();
    wanted = math::AngleAxis(maxAngle, turnAxis) * animated;
  }
  wanted = math::Normalized(animated + (wanted - animated) * weight);
  // Opposite directions can cancel out in the blend, leaving nothing to face.
  if (math::SqrMagnitude(wanted) < 1e-10f) return;

  const int n = static_cast<int>(chain.size());
  const int heads = math::Clamp(headBones, 0, n);
  const int bodies = n - heads;
  for (int i = 0; i < n; ++i) {
    // Each bone takes its share of what is still missing, so the head ends where wanted.
    const bool isHead = i >= bodies;
    // With two head bones and a weight of 1, the first takes 1/2 of the turn and the second 1/1 of
    // the rest, which completes it. Two body bones at weight 1 each take a quarter of what is
    // missing at their turn, leaving 0.5625 of it.
    const float share = isHead ? math::Clamp01(headWeight) / static_cast<float>(n - i)
                               : math::Clamp01(bodyWeight) * 0.5f / static_cast<float>(bodies);
    if (share <= 0.f) continue;
    // Read again for every bone, since turning a lower one has already carried the head along.
    const Vec3 now = head.Forward();
    const Quat missing = math::FromToRotation(now, wanted);
    const Quat part = math::Slerp(math::Identity(), missing, share);
    Transform& bone = *chain[static_cast<size_t>(i)];
    bone.SetRotation(part * bone.Rotation());
  }
}

}  // namespace engine

#pragma once
// Analytic solvers that move bones of the object tree in place.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

struct LimbIK {
  // Bends upper → lower → end so that `end` reaches `target` (blended by `weight`): the
  // joint angle comes from the law of cosines, in the plane the limb already bends in, or
  // the plane of `bendHint` (the way the middle joint points) when the limb is straight.
  // A target out of reach straightens the limb towards it; it never flips the bend.
  static void SolveTwoBone(Transform& upper, Transform& lower, Transform& end, const Vec3& target, float weight,
                           const Vec3& bendHint);
  // Turns `chain` (spine to head, bottom first) so the last bone's forward points at
  // `target`: bones before the last `headBones` share `bodyWeight` of the turn, the last
  // `headBones` take `headWeight` of what remains; the whole turn is at most `maxAngle`
  // degrees from the animated facing and is scaled by `weight`.
  static void LookAt(const std::vector<Transform*>& chain, int headBones, const Vec3& target, float weight,
                     float bodyWeight, float headWeight, float maxAngle);
};

}  // namespace engine

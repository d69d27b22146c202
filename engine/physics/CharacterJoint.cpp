#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CharacterJoint::Fields(FieldVisitor& v) {
  Joint::Fields(v);
  FIELD(v, swingAxis);
  FIELD(v, lowTwistLimit);
  FIELD(v, highTwistLimit);
  FIELD(v, swing1Limit);
  FIELD(v, swing2Limit);
}

std::unique_ptr<btTypedConstraint> CharacterJoint::Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                          const btTransform& frameB) {
  frameA_ = frameA;
  frameB_ = frameB;
  builtMiddle_ = 0;
  return std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
}

void CharacterJoint::Configure(btTypedConstraint& constraint) {
  auto& c = static_cast<btConeTwistConstraint&>(constraint);
  const float k = math::kDeg2Rad;
  // Bullet's twist range is symmetric about the frames' zero: the connected side's frame is
  // turned about the twist axis to the middle of the two limits and half the span is allowed
  // each way, so an elbow limited to -5..130 does not bend 130 degrees backwards too. Turning
  // that side keeps the swing limits about the limb's own axes.
  const float low = std::min(lowTwistLimit.limit, highTwistLimit.limit);
  const float high = std::max(lowTwistLimit.limit, highTwistLimit.limit);
  const float twist = (high - low) * 0.5f * k;
  if (const float middle = (high + low) * 0.5f; middle != builtMiddle_) {
    builtMiddle_ = middle;
    c.setFrames(frameA_, frameB_ * btTransform(btQuaternion(btVector3(1, 0, 0), middle * k)));
  }
  // Bullet's swing 1 turns about the frame's Z, swing 2 about its Y (the swing axis).
  c.setLimit(std::fabs(swing2Limit.limit) * k, std::fabs(swing1Limit.limit) * k, twist);
}

}  // namespace engine

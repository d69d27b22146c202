#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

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
  return std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
}

void CharacterJoint::Configure(btTypedConstraint& constraint) {
  auto& c = static_cast<btConeTwistConstraint&>(constraint);
  const float k = math::kDeg2Rad;
  // Bullet's twist range is symmetric: the wider side of the two limits holds.
  const float twist = std::max(std::fabs(lowTwistLimit.limit), std::fabs(highTwistLimit.limit)) * k;
  // Bullet's swing 1 turns about the frame's Z, swing 2 about its Y (the swing axis).
  c.setLimit(std::fabs(swing2Limit.limit) * k, std::fabs(swing1Limit.limit) * k, twist);
}

}  // namespace engine

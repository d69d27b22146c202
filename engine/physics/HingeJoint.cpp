/*
 * Models a hinge as a six-axis spring constraint in which everything but the turn about the
 * frame's X is locked. Create locks the three linear axes; Configure sets the angular ones and can
 * run again on a live constraint, so spring, motor and limits change without a rebuild. Axis 3 in
 * these calls is the turn about X, after linear axes 0 to 2.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void HingeJoint::Fields(FieldVisitor& v) {
  Joint::Fields(v);
  FIELD(v, useSpring);
  FIELD(v, spring);
  FIELD(v, useMotor);
  FIELD(v, motor);
  FIELD(v, useLimits);
  FIELD(v, limits);
}

std::unique_ptr<btTypedConstraint> HingeJoint::Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                      const btTransform& frameB) {
  auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
  c->setLinearLowerLimit(btVector3(0, 0, 0));
  c->setLinearUpperLimit(btVector3(0, 0, 0));
  return c;
}

void HingeJoint::Configure(btTypedConstraint& constraint) {
  auto& c = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
  // Limits of -30 and 90 degrees become about -0.52 and 1.57 rad. Y and Z get 0 for both bounds
  // below, which locks them.
  const float lo = useLimits ? limits.min * math::kDeg2Rad : 1.f;
  const float hi = useLimits ? limits.max * math::kDeg2Rad : -1.f;  // lower above upper: free
  c.setAngularLowerLimit(btVector3(lo, 0, 0));
  c.setAngularUpperLimit(btVector3(hi, 0, 0));
  c.setBounce(3, limits.bounciness);
  c.enableSpring(3, useSpring);
  if (useSpring) {
    c.setStiffness(3, std::max(spring.spring, 0.f));
    c.setDamping(3, std::max(spring.damper, 0.f));
    c.setEquilibriumPoint(3, spring.targetPosition * math::kDeg2Rad);
  }
  c.enableMotor(3, useMotor);
  if (useMotor) {
    c.setTargetVelocity(3, motor.targetVelocity * math::kDeg2Rad);
    c.setMaxMotorForce(3, std::max(motor.force, 0.f));
  }
}

float HingeJoint::Angle() const {
  auto* c = static_cast<btGeneric6DofSpring2Constraint*>(Constraint());
  if (c == nullptr) return 0;
  // Refreshes the cached angles from the bodies' present poses before one is read.
  c->calculateTransforms();
  return c->getAngle(0) * math::kRad2Deg;
}

float HingeJoint::Velocity() const {
  auto* c = static_cast<btGeneric6DofSpring2Constraint*>(Constraint());
  if (c == nullptr) return 0;
  const btVector3 axisWorld = c->getCalculatedTransformA().getBasis().getColumn(0);
  // Projecting the difference on the axis drops any other spin: 3 rad/s against 1 gives 2, about
  // 115 degrees/s.
  const btVector3 relative = c->getRigidBodyA().getAngularVelocity() - c->getRigidBodyB().getAngularVelocity();
  return relative.dot(axisWorld) * math::kRad2Deg;
}

}  // namespace engine

/*
 * Maps the joint's motions, limits and drives onto Bullet's six-axis spring constraint. Create
 * makes the bare constraint, and Configure then writes the settings from the fields, so it can run
 * again on the same constraint. Axes 0 to 2 are linear, in metres, and 3 to 5 angular, in radians.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine {
namespace {
// Lower above upper leaves an axis free in Bullet.
void Limit(ConfigurableJointMotion motion, float lo, float hi, float& outLo, float& outHi) {
  // A limit of 0.5 gives 0..0 when locked, -0.5..0.5 when limited and 1..-1 when free.
  switch (motion) {
    case ConfigurableJointMotion::Locked: outLo = outHi = 0; break;
    case ConfigurableJointMotion::Limited: outLo = lo; outHi = hi; break;
    case ConfigurableJointMotion::Free: outLo = 1; outHi = -1; break;
  }
}

void ApplyDrive(btGeneric6DofSpring2Constraint& c, int index, const JointDrive& drive, float target) {
  // A damper alone is enough to switch the axis on; with zero stiffness it only resists motion. A
  // drive with neither is disabled, and its old stiffness and target no longer matter.
  const bool on = drive.positionSpring > 0 || drive.positionDamper > 0;
  c.enableSpring(index, on);
  if (!on) return;
  c.setStiffness(index, drive.positionSpring);
  c.setDamping(index, std::max(drive.positionDamper, 0.f));
  c.setEquilibriumPoint(index, target);
}
}  // namespace

void ConfigurableJoint::Fields(FieldVisitor& v) {
  Joint::Fields(v);
  FIELD(v, secondaryAxis);
  FIELD(v, xMotion);
  FIELD(v, yMotion);
  FIELD(v, zMotion);
  FIELD(v, angularXMotion);
  FIELD(v, angularYMotion);
  FIELD(v, angularZMotion);
  FIELD(v, linearLimit);
  FIELD(v, lowAngularXLimit);
  FIELD(v, highAngularXLimit);
  FIELD(v, angularYLimit);
  FIELD(v, angularZLimit);
  FIELD(v, xDrive);
  FIELD(v, yDrive);
  FIELD(v, zDrive);
  FIELD(v, angularXDrive);
  FIELD(v, angularYZDrive);
  FIELD(v, targetPosition);
  FIELD(v, targetRotation);
}

std::unique_ptr<btTypedConstraint> ConfigurableJoint::Create(btRigidBody& a, btRigidBody& b,
                                                             const btTransform& frameA, const btTransform& frameB) {
  // RO_XYZ sets the Euler order in which the angular limits and targets are measured.
  return std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
}

void ConfigurableJoint::Configure(btTypedConstraint& constraint) {
  // The cast relies on Create having made exactly this type.
  auto& c = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
  // Without the absolute value a negative limit would put lower above upper and free the axis.
  const float d = std::fabs(linearLimit.limit);
  btVector3 lo, hi;
  const ConfigurableJointMotion linear[3] = {xMotion, yMotion, zMotion};
  for (int i = 0; i < 3; ++i) Limit(linear[i], -d, d, lo[i], hi[i]);
  c.setLinearLowerLimit(lo);
  c.setLinearUpperLimit(hi);
  const float k = math::kDeg2Rad;
  // X takes two signed limits, so its range may be lopsided: -20 and 70 degrees become about -0.35
  // and 1.22 radians. Low must not exceed high, or the axis turns free. The linear limits are
  // already handed over, so lo and hi can be reused.
  Limit(angularXMotion, lowAngularXLimit.limit * k, highAngularXLimit.limit * k, lo[0], hi[0]);
  Limit(angularYMotion, -std::fabs(angularYLimit.limit) * k, std::fabs(angularYLimit.limit) * k, lo[1], hi[1]);
  Limit(angularZMotion, -std::fabs(angularZLimit.limit) * k, std::fabs(angularZLimit.limit) * k, lo[2], hi[2]);
  c.setAngularLowerLimit(lo);
  c.setAngularUpperLimit(hi);
  for (int i = 0; i < 3; ++i) c.setBounce(i, linearLimit.bounciness);
  // The X axis has one bounce for both its ends, taken from the high limit.
  c.setBounce(3, highAngularXLimit.bounciness);
  c.setBounce(4, angularYLimit.bounciness);
  c.setBounce(5, angularZLimit.bounciness);
  // Bullet measures the linear axes from this body to the connected side.
  ApplyDrive(c, 0, xDrive, -targetPosition.x);
  ApplyDrive(c, 1, yDrive, -targetPosition.y);
  ApplyDrive(c, 2, zDrive, -targetPosition.z);
  // Angular targets are converted to radians and, unlike the linear ones, keep their sign. Y and Z
  // share one drive but have separate targets.
  ApplyDrive(c, 3, angularXDrive, targetRotation.x * k);
  ApplyDrive(c, 4, angularYZDrive, targetRotation.y * k);
  ApplyDrive(c, 5, angularYZDrive, targetRotation.z * k);
}

}  // namespace engine

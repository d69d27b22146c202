#pragma once
// Six axes (three linear, three angular, in the joint frame: X = axis, Y = secondaryAxis),
// each locked, limited or free, with limits and drives (springs towards a target).
#include "engine/physics/Joint.h"

namespace engine {

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

class ConfigurableJoint : public Joint {
  ENGINE_COMPONENT(ConfigurableJoint)
 public:
  void Fields(FieldVisitor& v) override;

  Vec3 secondaryAxis{0, 1, 0};
  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  SoftJointLimit linearLimit;            // distance from the anchor per limited axis (m)
  SoftJointLimit lowAngularXLimit;       // degrees
  SoftJointLimit highAngularXLimit;      // degrees
  SoftJointLimit angularYLimit;          // ± degrees
  SoftJointLimit angularZLimit;          // ± degrees
  JointDrive xDrive, yDrive, zDrive;     // towards targetPosition
  JointDrive angularXDrive, angularYZDrive;  // towards targetRotation
  Vec3 targetPosition{0.f};              // where the drives pull the anchor, joint frame (m)
  Vec3 targetRotation{0.f};              // Euler degrees in the joint frame

 protected:
  std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) override;
  void Configure(btTypedConstraint& constraint) override;
  Vec3 SecondaryAxis() const override { return secondaryAxis; }
};

}  // namespace engine

#pragma once
// Turns about `axis` only, with an optional spring towards an angle, a motor and limits.
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
  ENGINE_COMPONENT(HingeJoint)
 public:
  void Fields(FieldVisitor& v) override;

  bool useSpring = false;
  JointSpring spring;  // targetPosition in degrees
  bool useMotor = false;
  JointMotor motor;
  bool useLimits = false;
  JointLimits limits;  // degrees

  float Angle() const;     // degrees from the built pose
  float Velocity() const;  // degrees/s of this body relative to the connected one

 protected:
  std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) override;
  void Configure(btTypedConstraint& constraint) override;
};

}  // namespace engine

#pragma once
// A ball joint with a cone: twist about `axis` within the twist limits and swing of that
// axis within swing1 (about swingAxis) and swing2 (about the third axis). Ragdoll limbs.
#include <LinearMath/btTransform.h>

#include "engine/physics/Joint.h"

namespace engine {

class CharacterJoint : public Joint {
  ENGINE_COMPONENT(CharacterJoint)
 public:
  void Fields(FieldVisitor& v) override;

  Vec3 swingAxis{0, 1, 0};
  SoftJointLimit lowTwistLimit{-20.f, 0.f};  // degrees
  SoftJointLimit highTwistLimit{70.f, 0.f};  // degrees
  SoftJointLimit swing1Limit{40.f, 0.f};     // degrees
  SoftJointLimit swing2Limit{40.f, 0.f};     // degrees

 protected:
  std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) override;
  void Configure(btTypedConstraint& constraint) override;
  Vec3 SecondaryAxis() const override { return swingAxis; }

 private:
  // The frames as built; the connected side's is turned to the middle of the twist limits.
  btTransform frameA_, frameB_;
  float builtMiddle_ = 0;  // degrees
};

}  // namespace engine

#pragma once
// Holds two bodies (or a body and the world) in their relative pose.
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
  ENGINE_COMPONENT(FixedJoint)
 protected:
  std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) override;
};

}  // namespace engine

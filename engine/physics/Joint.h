#pragma once
// Base of the joints: a constraint between the Rigidbody on this object and connectedBody
// (or the world when none is set). Anchors and axes are in the object's frame; with
// autoConfigureConnectedAnchor the connected side is placed where the joint is when it is
// built. A joint whose force or torque passes breakForce / breakTorque breaks: it sends
// the message "OnJointBreak" (the force, as float) to its object and is destroyed.
// solverIterations below the world's lets the solver leave the joint out of its last
// passes; above it, the joint alone gets the extra passes.
#include <array>
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/JointTypes.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;
struct btJointFeedback;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Rigidbody> connectedBody;
  Vec3 anchor{0.f};
  Vec3 axis{1, 0, 0};
  bool autoConfigureConnectedAnchor = true;
  Vec3 connectedAnchor{0.f};  // in the connected body's frame, or the world's without one
  float breakForce = std::numeric_limits<float>::infinity();   // N
  float breakTorque = std::numeric_limits<float>::infinity();  // N·m
  bool enableCollision = false;
  // Solver passes over this joint each step; 0 takes the world's. A loose chain of limbs
  // needs fewer than a car's suspension does.
  int solverIterations = 0;

  // Force and torque the joint applied during the last step (N, N·m). The solver measures
  // them for a joint with a break limit, and for any other from the step after the first ask.
  Vec3 CurrentForce() const;
  Vec3 CurrentTorque() const;

 protected:
  // The constraint between frame A on `a` and frame B on `b` (both in the bodies' centre
  // of mass frames; the frames' X axis is the joint axis).
  virtual std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) = 0;
  // Applies the settings that may change while the joint exists.
  virtual void Configure(btTypedConstraint&) {}
  // Forces applied before each step (springs Bullet lacks).
  virtual void Drive(btTypedConstraint&, float /*dt*/) {}
  // The secondary axis that fixes the frame's Y; any perpendicular when zero.
  virtual Vec3 SecondaryAxis() const { return Vec3(0, 1, 0); }
  btTypedConstraint* Constraint() const { return constraint_.get(); }

 private:
  friend class PhysicsWorld;
  // The settings the constraint is built from, compared bit for bit at every step.
  using Settings = std::array<float, 14>;
  Settings CurrentSettings() const;
  void Sync(PhysicsWorld& world);
  // Whether the solver reports the joint's force and torque this step.
  bool Measured() const;
  // Configure and the settings every joint shares.
  void Apply(btTypedConstraint& constraint);
  void BeforeStep(float dt);
  void CheckBreak();
  void Detach();
  void OnBodyRemoved(Rigidbody& body);

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btTypedConstraint> constraint_;
  std::unique_ptr<btJointFeedback> feedback_;
  Rigidbody* builtBody_ = nullptr;
  Rigidbody* builtConnected_ = nullptr;
  Settings builtSettings_{};
  bool attempted_ = false;  // built (or found unbuildable) for builtBody_ and builtConnected_
  bool broken_ = false;
  mutable bool forceAsked_ = false;
};

}  // namespace engine

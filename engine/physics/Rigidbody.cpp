/*
 * Carries a component's settings and motion calls to the Bullet body it holds while it is in the
 * physics world. Settings and overrides of the centre of mass or inertia are only recorded here
 * and reach Bullet at a sync; velocities and forces go straight to the body. Without a body,
 * velocities wait in the pending fields and forces are dropped. Calls that depend on the pose or
 * mass run Prepare first, and linear forces end in ApplyForceAtOffset, which works relative to the
 * centre of mass. A kinematic body ignores velocity, force and torque calls.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (world_ != nullptr) world_->Remove(*this);
}

void Rigidbody::Fields(FieldVisitor& v) {
  FIELD(v, mass);
  FIELD(v, drag);
  FIELD(v, quadraticDrag);
  FIELD(v, angularDrag);
  FIELD(v, maxAngularVelocity);
  FIELD(v, useGravity);
  FIELD(v, isKinematic);
  FIELD(v, interpolation);
  FIELD(v, collisionDetectionMode);
  FIELD(v, constraints);
  FIELD(v, sleepThreshold);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Rigidbody::OnDisable() {
  if (world_ != nullptr) world_->Remove(*this);
}

// The centre of mass is stored before scale: (0, 0.5, 0) under a scale of 2 gives an offset of (0,
// 1, 0).
Vec3 Rigidbody::comOffset() const { return centerOfMass_ * transform().LossyScale(); }

Vec3 Rigidbody::CenterOfMass() const { return centerOfMass_; }

void Rigidbody::SetCenterOfMass(const Vec3& local) {
  if (Refuse("centerOfMass", local)) return;
  customCenterOfMass_ = true;
  centerOfMass_ = local;
}

void Rigidbody::ResetCenterOfMass() {
  customCenterOfMass_ = false;
  // CenterOfMassMoved() reports custom centres only, so the reset has to mark the compound itself.
  compoundDirty_ = true;
}

Vec3 Rigidbody::WorldCenterOfMass() const {
  if (body_) return FromBt(body_->getCenterOfMassPosition());
  return transform().TransformPoint(centerOfMass_);
}

Vec3 Rigidbody::InertiaTensor() const { return inertia_; }

void Rigidbody::SetInertiaTensor(const Vec3& moments) {
  if (Refuse("inertiaTensor", moments) || moments.x < 0 || moments.y < 0 || moments.z < 0) {
    Log::Warning(Str("Rigidbody on '", gameObject().Name(), "': inertia tensor must be finite and not negative"));
    return;
  }
  customInertia_ = true;
  inertia_ = moments;
  appliedMass_ = -1;  // re-applied at the next sync
}

void Rigidbody::ResetInertiaTensor() {
  customInertia_ = false;
  // A mass above 0 never equals -1, so MassSettingsChanged() turns true and the next sync applies
  // the mass properties again.
  appliedMass_ = -1;
}

Vec3 Rigidbody::Velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : pendingVelocity_; }

void Rigidbody::SetVelocity(const Vec3& v) {
  if (Refuse("velocity", v) || isKinematic) return;
  if (!body_) {
    pendingVelocity_ = v;
    return;
  }
  body_->setLinearVelocity(ToBt(v));
  // Setting a zero velocity does not wake a resting body.
  if (v != Vec3(0.f)) body_->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const {
  return body_ ? FromBt(body_->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (Refuse("angularVelocity", w) || isKinematic) return;
  // With a limit of 7, (0, 14, 0) becomes (0, 7, 0); a negative limit counts as 0 and stops the
  // spin.
  Vec3 clamped = math::ClampMagnitude(w, std::max(maxAngularVelocity, 0.f));
  if (!body_) {
    pendingAngularVelocity_ = clamped;
    return;
  }
  body_->setAngularVelocity(ToBt(clamped));
  if (clamped != Vec3(0.f)) body_->activate(true);
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
  if (!body_) return pendingVelocity_;
  // Bullet takes the offset from the centre of mass in world axes and returns v + ω × r: v (1, 0,
  // 0), ω (0, 2, 0) and r (0, 0, 1) give (3, 0, 0).
  return FromBt(body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

Vec3 Rigidbody::GetRelativePointVelocity(const Vec3& localPoint) const {
  return GetPointVelocity(transform().TransformPoint(localPoint));
}

Vec3 Rigidbody::Position() const {
  if (!body_) return transform().Position();
  const btTransform& pose = body_->getWorldTransform();
  // Bullet's origin is the centre of mass, so the rotated offset is taken off to get the object's
  // origin: an unrotated body at (0, 3, 0) with offset (0, 1, 0) gives (0, 2, 0).
  return FromBt(pose.getOrigin()) - FromBt(pose.getRotation()) * comOffset();
}

Quat Rigidbody::Rotation() const {
  return body_ ? FromBt(body_->getWorldTransform().getRotation()) : transform().Rotation();
}

// True means the caller must drop the value. A NaN or infinity let into Bullet would spread
// through the body's pose and velocities.
bool Rigidbody::Refuse(const char* what, const Vec3& value) const {
  if (math::IsFinite(value)) return false;
  Log::Error(Str("Rigidbody on '", gameObject().Name(), "': ", what, " is not finite; ignored"));
  return true;
}

// `offset` runs from the centre of mass in world axes; a zero offset gives no torque.
void Rigidbody::ApplyForceAtOffset(const Vec3& force, const Vec3& offset, ForceMode mode) {
  if (!body_ || isKinematic) return;
  world_->Prepare(*this);  // a body made or changed this frame gets its settings first
  const btVector3 f = ToBt(force);
  const btVector3 r = ToBt(offset);
  // Bullet multiplies by the inverse mass, so multiplying by m first cancels it: acceleration 3 on
  // 2 kg becomes force 6. Read after Prepare, or a mass changed this frame would not count. An
  // inverse mass of 0 makes the mass-independent modes do nothing.
  const float m = body_->getInvMass() > 0 ? 1.f / body_->getInvMass() : 0.f;
  switch (mode) {
    case ForceMode::Force: body_->applyForce(f, r); break;
    case ForceMode::Acceleration: body_->applyForce(f * m, r); break;
    case ForceMode::Impulse: body_->applyImpulse(f, r); break;
    case ForceMode::VelocityChange: body_->applyImpulse(f * m, r); break;
  }
  // Bullet does not integrate a sleeping body, so the push would have no effect without this.
  body_->activate(true);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (Refuse("force", force)) return;
  ApplyForceAtOffset(force, Vec3(0.f), mode);
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
  if (Refuse("force", force)) return;
  if (world_ != nullptr) world_->Prepare(*this);
  ApplyForceAtOffset(Rotation() * force, Vec3(0.f), mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  if (Refuse("force", force) || Refuse("position", worldPoint)) return;
  // The sync can move the centre of mass, so it must come before the offset is measured from it.
  if (world_ != nullptr) world_->Prepare(*this);
  ApplyForceAtOffset(force, worldPoint - WorldCenterOfMass(), mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (Refuse("torque", torque) || !body_ || isKinematic) return;
  world_->Prepare(*this);
  const btVector3 t = ToBt(torque);
  // Acceleration and VelocityChange ignore the inertia: τ = I·α, Δω = α directly.
  const btMatrix3x3& invInertia = body_->getInvInertiaTensorWorld();
  btMatrix3x3 inertia = invInertia;
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    if (invInertia.determinant() != 0) inertia = invInertia.inverse();
  }
  switch (mode) {
    case ForceMode::Force: body_->applyTorque(t); break;
    case ForceMode::Acceleration: body_->applyTorque(inertia * t); break;
    case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange:
      // setAngularVelocity does not apply the angular factor as the torque calls do, so it is
      // applied here; an axis with factor 0 gains no spin.
      body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
  if (Refuse("torque", torque)) return;
  if (world_ != nullptr) world_->Prepare(*this);
  AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) || !math::IsFinite(center)) {
    Log::Error(Str("Rigidbody on '", gameObject().Name(), "': explosion values are not finite; ignored"));
    return;
  }
  if (!body_ || isKinematic) return;
  world_->Prepare(*this);
  const Vec3 origin = center - Vec3(0, upwardsModifier, 0);
  const Vec3 com = WorldCenterOfMass();
  const float distance = math::Distance(com, origin);
  if (radius > 0 && distance > radius) return;
  // Radius 10 and distance 4 give 0.6, so a force of 500 pushes with 300. A radius of 0 or less
  // means full force at any distance.
  const float falloff = radius > 0 ? 1 - distance / radius : 1.f;
  const Vec3 direction = distance > 1e-6f ? (com - origin) / distance : Vec3(0, 1, 0);
  // The nearest point of the body to the blast takes the push, so off-centre blasts spin it.
  Vec3 at = com;
  if (const auto& colliders = world_->BodyColliders(*this); !colliders.empty()) {
    Vec3 min = colliders[0]->BoundsMin(), max = colliders[0]->BoundsMax();
    for (const Collider* c : colliders) {
      min = glm::min(min, c->BoundsMin());
      max = glm::max(max, c->BoundsMax());
    }
    // A blast centre inside the bounds stays as it is; the push then runs through the centre of
    // mass and adds no spin.
    at = glm::clamp(origin, min, max);
  }
  ApplyForceAtOffset(direction * (force * falloff), at - com, mode);
}

bool Rigidbody::IsSleeping() const {
  if (!body_) return false;
  // With gDeactivationTime at 2 s, a kinematic body last moved at 10 s counts as asleep from 12 s
  // on.
  if (isKinematic) return Time::FixedTime() - movedAt_ >= gDeactivationTime;
  return !body_->isActive();
}

void Rigidbody::Sleep() {
  if (!body_ || isKinematic) return;
  // Cleared so that the body does not resume its old motion when something wakes it.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  // Restarts the rest time that IsSleeping() measures for kinematic bodies.
  movedAt_ = Time::FixedTime();
  if (body_) body_->activate(true);
}

}  // namespace engine

/*
 * Keeps a Bullet constraint matched to the component's bodies and settings. OnEnable registers the
 * joint with the world; Sync then builds the constraint, rebuilds it when a body or a build
 * setting differs, or else just reapplies the live settings. BeforeStep lets a subclass add
 * forces, and CheckBreak compares the measured load with the limits. Detach undoes a build and
 * clears its record, so the next Sync starts afresh unless the joint has broken.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {
// Rotation whose X is `primary` and whose Y is as close to `secondary` as it can be.
Quat FrameRotation(Vec3 primary, Vec3 secondary) {
  primary = math::Normalized(primary);
  if (primary == Vec3(0.f)) primary = Vec3(1, 0, 0);
  Vec3 y = secondary - primary * math::Dot(secondary, primary);
  // A secondary axis that is zero or parallel to the primary leaves nothing to normalize, so a
  // world axis well away from the primary steps in. With both at (0, 1, 0), Y becomes (0, 0, 1)
  // and Z (1, 0, 0).
  if (math::SqrMagnitude(y) < 1e-8f) {
    y = std::fabs(primary.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    y = y - primary * math::Dot(y, primary);
  }
  y = math::Normalized(y);
  const Vec3 z = math::Cross(primary, y);
  return glm::quat_cast(glm::mat3(primary, y, z));
}

// Bullet's vectors start undefined; the solver zeroes them only on a measured step.
void Clear(btJointFeedback& f) {
  f.m_appliedForceBodyA.setZero();
  f.m_appliedTorqueBodyA.setZero();
  f.m_appliedForceBodyB.setZero();
  f.m_appliedTorqueBodyB.setZero();
}
}  // namespace

Joint::Joint() = default;

Joint::~Joint() {
  // OnDisable clears world_, so a joint already disabled is not removed twice.
  if (world_ != nullptr) world_->Remove(*this);
}

void Joint::Fields(FieldVisitor& v) {
  FIELD(v, connectedBody);
  FIELD(v, anchor);
  FIELD(v, axis);
  FIELD(v, autoConfigureConnectedAnchor);
  FIELD(v, connectedAnchor);
  FIELD(v, breakForce);
  FIELD(v, breakTorque);
  FIELD(v, enableCollision);
  FIELD(v, solverIterations);
}

void Joint::OnEnable() {
  world_ = &PhysicsWorld::Current();
  world_->Add(*this);
}

void Joint::OnDisable() {
  if (world_ != nullptr) world_->Remove(*this);
  world_ = nullptr;
}

// Settings that need a rebuild belong here; those that Apply can change on a live constraint do
// not.
Joint::Settings Joint::CurrentSettings() const {
  const Vec3 secondary = SecondaryAxis();
  return {anchor.x,          anchor.y,          anchor.z,
          axis.x,            axis.y,            axis.z,
          secondary.x,       secondary.y,       secondary.z,
          connectedAnchor.x, connectedAnchor.y, connectedAnchor.z,
          autoConfigureConnectedAnchor ? 1.f : 0.f, enableCollision ? 1.f : 0.f};
}

void Joint::Sync(PhysicsWorld& world) {
  if (broken_) return;
  // The body a joint was built on stays its own until it leaves the world (which detaches
  // the joint); a body added after it comes later in the object's list.
  Rigidbody* own = attempted_ && builtBody_ != nullptr && !builtBody_->IsDestroyed() ? builtBody_
                                                                                      : GetComponent<Rigidbody>();
  Rigidbody* other = connectedBody.Get();
  // A Rigidbody without a Bullet body counts as absent: on this object it prevents the build, on
  // the connected side the world takes its place.
  if (own != nullptr && own->BulletBody() == nullptr) own = nullptr;
  if (other != nullptr && other->BulletBody() == nullptr) other = nullptr;
  const Settings settings = CurrentSettings();
  // Comparing bits makes a NaN equal to itself, so it does not force a rebuild at every step.
  const bool unchanged = attempted_ && own == builtBody_ && other == builtConnected_ &&
                         std::memcmp(settings.data(), builtSettings_.data(), sizeof(Settings)) == 0;
  // A failed attempt also counts as unchanged, so the warning below is not repeated each step.
  if (unchanged) {
    if (constraint_) Apply(*constraint_);
    return;
  }
  // Detach resets the build record, so it must run before the new values are stored.
  Detach();
  attempted_ = true;
  builtBody_ = own;
  builtConnected_ = other;
  builtSettings_ = settings;
  if (own == nullptr) {
    Log::Warning(Str(TypeName(), " on '", gameObject().Name(), "' needs an enabled Rigidbody on its object"));
    return;
  }
  const Transform& t = transform();
  const Vec3 worldAnchor = t.TransformPoint(anchor);
  const Quat worldFrame =
      FrameRotation(t.TransformDirection(axis), t.TransformDirection(SecondaryAxis()));
  const btTransform jointWorld = ToBt(worldAnchor, worldFrame);
  btRigidBody& a = *own->BulletBody();
  btRigidBody& b = other ? *other->BulletBody() : btTypedConstraint::getFixedBody();
  // Expresses the joint's world pose in the body's frame: with no rotation, a body at x = 2 and an
  // anchor at x = 5 give 3.
  const btTransform frameA = a.getWorldTransform().inverse() * jointWorld;
  btTransform frameB;
  if (autoConfigureConnectedAnchor) {
    frameB = other ? b.getWorldTransform().inverse() * jointWorld : jointWorld;
    connectedAnchor = other ? other->transform().InverseTransformPoint(worldAnchor) : worldAnchor;
  } else {
    const Vec3 target = other ? other->transform().TransformPoint(connectedAnchor) : connectedAnchor;
    const btTransform connectedWorld = ToBt(target, worldFrame);
    frameB = other ? b.getWorldTransform().inverse() * connectedWorld : connectedWorld;
  }
  // Auto-configuration has just written connectedAnchor; without a second snapshot the next Sync
  // would see a change and rebuild.
  builtSettings_ = CurrentSettings();
  constraint_ = Create(a, b, frameA, frameB);
  if (!constraint_) return;
  // Must exist before Apply, which may clear it and hand it to the constraint.
  feedback_ = std::make_unique<btJointFeedback>();
  Clear(*feedback_);
  constraint_->enableFeedback(true);
  Apply(*constraint_);
  // Bullet's flag disables collision between the linked bodies, hence the negation.
  world.Bullet().addConstraint(constraint_.get(), !enableCollision);
  // A sleeping body would not respond to the new constraint until something else woke it.
  a.activate(true);
  if (other) b.activate(true);
}

bool Joint::Measured() const {
  return forceAsked_ || std::isfinite(breakForce) || std::isfinite(breakTorque);
}

void Joint::Apply(btTypedConstraint& constraint) {
  Configure(constraint);
  // -1 tells Bullet to use the world's iteration count.
  constraint.setOverrideNumSolverIterations(solverIterations > 0 ? solverIterations : -1);
  // Summing the applied impulses of every row costs the solver; most joints never break.
  btJointFeedback* measured = Measured() ? feedback_.get() : nullptr;
  // Clearing at each switch keeps loads from an earlier measured period from being read as
  // current.
  if (measured != constraint.getJointFeedback()) {
    Clear(*feedback_);
    constraint.setJointFeedback(measured);
  }
}

void Joint::BeforeStep(float dt) {
  if (constraint_) Drive(*constraint_, dt);
}

void Joint::CheckBreak() {
  if (!constraint_ || broken_ || constraint_->getJointFeedback() == nullptr) return;
  const float force = math::Magnitude(CurrentForce());
  const float torque = math::Magnitude(CurrentTorque());
  // A load equal to its limit holds: with breakForce 500, 500 N stays and 501 N breaks. Either
  // limit is enough.
  if (force <= breakForce && torque <= breakTorque) return;
  // Set before the message and the destruction, so a Sync in between cannot rebuild the joint. The
  // force was copied out because Detach frees the feedback.
  broken_ = true;
  Detach();
  gameObject().SendMessage("OnJointBreak", force);
  if (Runtime* runtime = Runtime::TryCurrent()) runtime->Destroy(this);
}

void Joint::Detach() {
  // The world keeps a raw pointer to the constraint, so it has to let go before the constraint is
  // freed.
  if (constraint_ && world_ != nullptr) world_->Bullet().removeConstraint(constraint_.get());
  constraint_.reset();
  feedback_.reset();
  builtBody_ = builtConnected_ = nullptr;
  attempted_ = false;
}

void Joint::OnBodyRemoved(Rigidbody& body) {
  // The constraint refers to both Bullet bodies and must not outlive either.
  if (&body == builtBody_ || &body == builtConnected_) Detach();
}

Vec3 Joint::CurrentForce() const {
  // The next Apply sees this flag and attaches the feedback, so a first ask on an unmeasured joint
  // returns zero.
  forceAsked_ = true;
  return feedback_ ? FromBt(feedback_->m_appliedForceBodyA) : Vec3(0.f);
}

Vec3 Joint::CurrentTorque() const {
  forceAsked_ = true;
  return feedback_ ? FromBt(feedback_->m_appliedTorqueBodyA) : Vec3(0.f);
}

}  // namespace engine

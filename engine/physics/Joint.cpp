#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeHash.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {
// Rotation whose X is `primary` and whose Y is as close to `secondary` as it can be.
Quat FrameRotation(Vec3 primary, Vec3 secondary) {
  primary = math::Normalized(primary);
  if (primary == Vec3(0.f)) primary = Vec3(1, 0, 0);
  Vec3 y = secondary - primary * math::Dot(secondary, primary);
  if (math::SqrMagnitude(y) < 1e-8f) {
    y = std::fabs(primary.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    y = y - primary * math::Dot(y, primary);
  }
  y = math::Normalized(y);
  const Vec3 z = math::Cross(primary, y);
  return glm::quat_cast(glm::mat3(primary, y, z));
}
}  // namespace

Joint::Joint() = default;

Joint::~Joint() {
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

size_t Joint::SettingsHash() const {
  size_t h = 11;
  HashCombine(h, anchor);
  HashCombine(h, axis);
  HashCombine(h, SecondaryAxis());
  HashCombine(h, connectedAnchor);
  HashCombine(h, autoConfigureConnectedAnchor ? 1.f : 0.f);
  HashCombine(h, enableCollision ? 1.f : 0.f);
  return h;
}

void Joint::Sync(PhysicsWorld& world) {
  if (broken_) return;
  Rigidbody* own = GetComponent<Rigidbody>();
  Rigidbody* other = connectedBody.Get();
  if (own != nullptr && own->BulletBody() == nullptr) own = nullptr;
  if (other != nullptr && other->BulletBody() == nullptr) other = nullptr;
  const size_t hash = SettingsHash();
  const bool unchanged = attempted_ && own == builtBody_ && other == builtConnected_ && hash == builtHash_;
  if (unchanged) {
    if (constraint_) Apply(*constraint_);
    return;
  }
  Detach();
  attempted_ = true;
  builtBody_ = own;
  builtConnected_ = other;
  builtHash_ = hash;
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
  builtHash_ = SettingsHash();
  constraint_ = Create(a, b, frameA, frameB);
  if (!constraint_) return;
  feedback_ = std::make_unique<btJointFeedback>();
  constraint_->setJointFeedback(feedback_.get());
  constraint_->enableFeedback(true);
  Apply(*constraint_);
  world.Bullet().addConstraint(constraint_.get(), !enableCollision);
  a.activate(true);
  if (other) b.activate(true);
}

void Joint::Apply(btTypedConstraint& constraint) {
  Configure(constraint);
  constraint.setOverrideNumSolverIterations(solverIterations > 0 ? solverIterations : -1);
}

void Joint::BeforeStep(float dt) {
  if (constraint_) Drive(*constraint_, dt);
}

void Joint::CheckBreak() {
  if (!constraint_ || broken_) return;
  const float force = math::Magnitude(CurrentForce());
  const float torque = math::Magnitude(CurrentTorque());
  if (force <= breakForce && torque <= breakTorque) return;
  broken_ = true;
  Detach();
  gameObject().SendMessage("OnJointBreak", force);
  if (Runtime* runtime = Runtime::TryCurrent()) runtime->Destroy(this);
}

void Joint::Detach() {
  if (constraint_ && world_ != nullptr) world_->Bullet().removeConstraint(constraint_.get());
  constraint_.reset();
  feedback_.reset();
  builtBody_ = builtConnected_ = nullptr;
  attempted_ = false;
}

void Joint::OnBodyRemoved(Rigidbody& body) {
  if (&body == builtBody_ || &body == builtConnected_) Detach();
}

Vec3 Joint::CurrentForce() const { return feedback_ ? FromBt(feedback_->m_appliedForceBodyA) : Vec3(0.f); }

Vec3 Joint::CurrentTorque() const { return feedback_ ? FromBt(feedback_->m_appliedTorqueBodyA) : Vec3(0.f); }

}  // namespace engine

#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CallbackDispatch.h"
#include "engine/physics/CapsuleBoxCollision.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionObjectKind.h"
#include "engine/physics/Joint.h"
#include "engine/physics/ParallelDispatcher.h"
#include "engine/physics/ParallelIslandWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/StepThreads.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

using bullet::FromBt;
using bullet::ToBt;

}  // namespace

class PhysicsWorld::Filter : public btOverlapFilterCallback {
 public:
  explicit Filter(PhysicsWorld& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const Side a = Describe(o0), b = Describe(o1);
    if (!a.valid || !b.valid) return false;
    // First the layers: bullets flying together meet each other here all the time.
    if (((world_.CollisionMask(a.layer) >> b.layer) & 1u) == 0) return false;
    if (a.body != nullptr && a.body == b.body) return false;
    // A body nested below another (a ragdoll's bones inside the character's capsule) never
    // touches it.
    if (a.body != nullptr && b.body != nullptr &&
        (a.body->transform().IsChildOf(b.body->transform()) || b.body->transform().IsChildOf(a.body->transform())))
      return false;
    if (!a.trigger && !b.trigger) {
      if (!a.dynamic && !b.dynamic) return false;
    } else if (a.body == nullptr && b.body == nullptr) {
      return false;
    }
    return true;
  }

 private:
  struct Side {
    bool valid = false;
    Rigidbody* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
    int layer = 0;
  };
  static Side Describe(const btCollisionObject* o) {
    Side s;
    if (o->getUserIndex() == kColliderObject) {
      auto* c = static_cast<Collider*>(o->getUserPointer());
      s.valid = true;
      s.body = c->attachedRigidbody();
      s.trigger = c->isTrigger;
      s.layer = math::Clamp(c->gameObject().Layer(), 0, kLayers - 1);
    } else if (o->getUserIndex() == kBodyObject) {
      auto* b = static_cast<Rigidbody*>(o->getUserPointer());
      // A body without a solid collider touches nothing; yet its empty pairs wake what they
      // pair it with, at every step while it is kinematic.
      s.valid = o->getCollisionShape()->getShapeType() != EMPTY_SHAPE_PROXYTYPE;
      s.body = b;
      s.dynamic = !b->isKinematic;
      s.layer = math::Clamp(b->gameObject().Layer(), 0, kLayers - 1);
    }
    return s;
  }
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : stepThreads_(std::make_unique<StepThreads>(StepThreads::Default())),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<ParallelDispatcher>(configuration_.get(), *stepThreads_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<ParallelIslandWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                   configuration_.get(), *stepThreads_)),
      filter_(std::make_unique<Filter>(*this)) {
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), ~0u);
  // Capsules on boxes (every character on the ground) get an exact contact test of their own.
  capsuleBox_ = std::make_unique<CapsuleBoxCollision::CreateFunc>(
      configuration_->getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE), false);
  boxCapsule_ = std::make_unique<CapsuleBoxCollision::CreateFunc>(
      configuration_->getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE), true);
  dispatcher_->registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, capsuleBox_.get());
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, boxCapsule_.get());
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(ToBt(gravity_));
  // Static colliders update their bounds when they move; the rest is done by Bullet.
  world_->setForceUpdateAllAabbs(false);
  // Pairs of what moved are found once per step, tree against tree, rather than by a walk
  // of both trees for each moved object (a cloud of bullets in flight moves every step).
  static_cast<btDbvtBroadphase&>(*broadphase_).m_deferedcollide = true;
  gContactAddedCallback = &PhysicsWorld::OnContactAdded;
}

int PhysicsWorld::StepThreadCount() const { return stepThreads_->Count(); }

void PhysicsWorld::SetStepThreadCount(int threads) { stepThreads_->SetCount(threads); }

PhysicsWorld::~PhysicsWorld() {
  for (Joint* j : joints_) {
    j->Detach();
    j->world_ = nullptr;
  }
  for (WheelCollider* w : wheels_) w->world_ = nullptr;
  for (Collider* c : colliders_) {
    DetachCollider(*c);
    c->world_ = nullptr;
    c->shape_.reset();
  }
  for (Rigidbody* b : bodies_) {
    if (InBullet(*b)) world_->removeRigidBody(b->body_.get());
    b->world_ = nullptr;
    b->body_.reset();
    b->compound_.reset();
  }
  if (gContactAddedCallback == &PhysicsWorld::OnContactAdded) gContactAddedCallback = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().GetSystem<PhysicsWorld>(); }

void PhysicsWorld::SetGravity(const Vec3& gravity) {
  if (!math::IsFinite(gravity)) {
    Log::Error("Physics gravity must be finite; kept as it was");
    return;
  }
  gravity_ = gravity;
  world_->setGravity(ToBt(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) {
    Log::Error(Str("IgnoreLayerCollision: layers must be 0..31, got ", a, " and ", b));
    return;
  }
  if (ignore) {
    layerMasks_[a] &= ~(1u << b);
    layerMasks_[b] &= ~(1u << a);
  } else {
    layerMasks_[a] |= 1u << b;
    layerMasks_[b] |= 1u << a;
  }
  // Pairs already in the broadphase keep their state until their objects re-enter it.
  for (Collider* c : colliders_) {
    c->builtLayer_ = -1;
    Mark(*c);
  }
  for (Rigidbody* body : bodies_) body->compoundDirty_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return false;
  return ((layerMasks_[a] >> b) & 1u) == 0;
}

uint32_t PhysicsWorld::CollisionMask(int layer) const { return layerMasks_[math::Clamp(layer, 0, kLayers - 1)]; }

// ---------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::Add(Collider& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  c.id_ = nextId_++;
  c.builtHash_ = 0;
  c.builtLayer_ = -1;
  c.syncedVersion_ = ~0ull;
  colliders_.push_back(&c);
  collidersById_[c.id_] = &c;
  changed_ = true;
  Mark(c);
}

void PhysicsWorld::Mark(Collider& c) {
  if (c.markedSlot_ >= 0 || c.world_ != this) return;
  c.markedSlot_ = static_cast<int>(marked_.size());
  marked_.push_back(&c);
}

void PhysicsWorld::MarkSubtree(GameObject& root) {
  for (Collider* c : root.GetComponentsInChildren<Collider>(true)) Mark(*c);
}

void PhysicsWorld::Remove(Collider& c) {
  if (c.world_ != this) return;
  DetachCollider(c);
  std::erase(colliders_, &c);
  std::erase(attached_, &c);
  if (c.markedSlot_ >= 0) {
    // Swapped out: a whole map's colliders may go before they were ever synced.
    Collider* last = marked_.back();
    marked_[static_cast<size_t>(c.markedSlot_)] = last;
    last->markedSlot_ = c.markedSlot_;
    marked_.pop_back();
    c.markedSlot_ = -1;
  }
  collidersById_.erase(c.id_);
  // No exit callbacks for a collider that leaves the world.
  contacts_.Forget(c.id_);
  c.world_ = nullptr;
  c.shape_.reset();
  c.body_ = nullptr;
  c.id_ = 0;
}

void PhysicsWorld::DetachCollider(Collider& c) {
  DropObject(c);
  if (Rigidbody* body = c.body_; body && body->body_) {
    auto& list = bodyColliders_[body];
    if (std::find(list.begin(), list.end(), &c) != list.end()) {
      list.erase(std::remove(list.begin(), list.end(), &c), list.end());
      c.body_ = nullptr;
      if (body->gameObject().ActiveInHierarchy()) {
        // The compound must not keep a pointer to a shape that is going away.
        RebuildCompound(*body);
      } else {
        // The body's object is being switched off or destroyed, and the body leaves right
        // after its colliders: its compound keeps the shape until then, and is rebuilt
        // before any use should a callback switch the object back on meanwhile.
        if (c.shape_) retiredShapes_.push_back(std::move(c.shape_));
        body->compoundDirty_ = true;
        pendingBodies_.push_back(body);
        changed_ = true;
      }
    }
  }
  c.body_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body.world_ == this) return;
  body.world_ = this;
  body.empty_ = std::make_unique<btEmptyShape>();
  btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, body.empty_.get());
  body.body_ = std::make_unique<btRigidBody>(info);
  body.body_->setUserPointer(&body);
  body.body_->setUserIndex(kBodyObject);
  body.body_->setFlags(body.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.body_->setCollisionFlags(body.body_->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  const Transform& t = body.transform();
  body.body_->setWorldTransform(ToBt(t.Position(), t.Rotation()));
  body.body_->setLinearVelocity(ToBt(body.pendingVelocity_));
  body.body_->setAngularVelocity(ToBt(body.pendingAngularVelocity_));
  body.appliedMass_ = -1;
  body.appliedConstraints_ = -1;
  body.compoundDirty_ = true;
  body.syncedVersion_ = ~0ull;
  body.currentPosition_ = body.previousPosition_ = t.Position();
  body.currentRotation_ = body.previousRotation_ = t.Rotation();
  // It enters Bullet's world with its compound at the next sync: entering now with an empty
  // shape, only to leave and enter again once its colliders are known, costs two passes
  // over the broadphase's pairs.
  bodies_.push_back(&body);
  pendingBodies_.push_back(&body);
  // The colliders below it may be its own now.
  changed_ = true;
  MarkSubtree(body.gameObject());
}

void PhysicsWorld::Remove(Rigidbody& body) {
  if (body.world_ != this) return;
  for (Joint* j : joints_) j->OnBodyRemoved(body);
  for (Collider* c : bodyColliders_[&body]) c->body_ = nullptr;
  std::erase_if(attached_, [&](Collider* c) {
    if (c->body_ != &body && c->body_ != nullptr) return false;
    // Static from now on, or part of a body further up: found at the next sync.
    if (c->builtForBody_) c->builtHash_ = 0;
    c->body_ = nullptr;
    Mark(*c);
    return true;
  });
  bodyColliders_.erase(&body);
  body.pendingVelocity_ = FromBt(body.body_->getLinearVelocity());
  body.pendingAngularVelocity_ = FromBt(body.body_->getAngularVelocity());
  if (InBullet(body)) world_->removeRigidBody(body.body_.get());
  body.body_.reset();
  body.compound_.reset();
  body.empty_.reset();
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
  std::erase(pendingBodies_, &body);
  body.world_ = nullptr;
}

void PhysicsWorld::Add(WheelCollider& wheel) {
  if (wheel.world_ == this) return;
  wheel.world_ = this;
  wheels_.push_back(&wheel);
}

void PhysicsWorld::Remove(WheelCollider& wheel) {
  if (wheel.world_ != this) return;
  wheels_.erase(std::remove(wheels_.begin(), wheels_.end(), &wheel), wheels_.end());
  wheel.world_ = nullptr;
}

void PhysicsWorld::Add(Joint& joint) {
  if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
}

void PhysicsWorld::Remove(Joint& joint) {
  joint.Detach();
  joints_.erase(std::remove(joints_.begin(), joints_.end(), &joint), joints_.end());
}

Collider* PhysicsWorld::ColliderById(int id) const {
  const auto it = collidersById_.find(id);
  return it == collidersById_.end() ? nullptr : it->second;
}

const std::vector<Collider*>& PhysicsWorld::BodyColliders(const Rigidbody& body) const {
  static const std::vector<Collider*> none;
  const auto it = bodyColliders_.find(&body);
  return it == bodyColliders_.end() ? none : it->second;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
  if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto& list = BodyColliders(*static_cast<const Rigidbody*>(object->getUserPointer()));
  if (childIndex >= 0 && childIndex < static_cast<int>(list.size())) return list[childIndex];
  return list.size() == 1 ? list[0] : nullptr;
}

Collider* PhysicsWorld::ColliderOfWrapper(const btCollisionObjectWrapper* wrapper) {
  for (const btCollisionObjectWrapper* w = wrapper; w != nullptr; w = w->m_parent) {
    if (auto* c = static_cast<Collider*>(w->getCollisionShape()->getUserPointer())) return c;
  }
  const btCollisionObject* o = wrapper->getCollisionObject();
  return o->getUserIndex() == kColliderObject ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

bool PhysicsWorld::OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                  const btCollisionObjectWrapper* b, int, int) {
  Collider* ca = ColliderOfWrapper(a);
  Collider* cb = ColliderOfWrapper(b);
  // The indices name the two colliders for the contact callbacks after the step.
  point.m_index0 = ca ? ca->id_ : 0;
  point.m_index1 = cb ? cb->id_ : 0;
  const PhysicMaterial* ma = ca ? ca->sharedMaterial.Get() : nullptr;
  const PhysicMaterial* mb = cb ? cb->sharedMaterial.Get() : nullptr;
  point.m_combinedFriction = PhysicMaterial::CombinedFriction(ma, mb);
  point.m_combinedRestitution = PhysicMaterial::CombinedBounciness(ma, mb);
  return true;
}

bool PhysicsWorld::Accepts(const Collider& c, uint32_t layerMask, bool hitTriggers) const {
  if (c.isTrigger && !hitTriggers) return false;
  return (layerMask >> math::Clamp(c.gameObject().Layer(), 0, kLayers - 1)) & 1u;
}

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
  return triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                        : triggers == QueryTriggerInteraction::Collide;
}


// ---------------------------------------------------------------------------------------
// The step

void PhysicsWorld::FixedStep(float dt) {
  if (!(dt > 0)) return;
  Sync();
  for (Rigidbody* body : bodies_) {
    if (body->isKinematic) continue;
    btRigidBody& rb = *body->body_;
    // Drag as v / (1 + k·dt): stable for any k and step.
    if (body->drag > 0) rb.setLinearVelocity(rb.getLinearVelocity() / (1 + body->drag * dt));
    const float air = body->quadraticDrag * rb.getInvMass() * rb.getLinearVelocity().length() * dt;
    if (air > 0) rb.setLinearVelocity(rb.getLinearVelocity() / (1 + air));
    if (body->angularDrag > 0) rb.setAngularVelocity(rb.getAngularVelocity() / (1 + body->angularDrag * dt));
  }
  StepWheels(dt);
  for (Joint* j : joints_) j->BeforeStep(dt);
  for (Rigidbody* body : bodies_) {
    const btRigidBody& rb = *body->body_;
    body->stepStartVelocity_ = FromBt(rb.getLinearVelocity());
    body->stepStartAngularVelocity_ = FromBt(rb.getAngularVelocity());
    body->stepStartCenter_ = FromBt(rb.getCenterOfMassPosition());
  }
  world_->stepSimulation(dt, 0, dt);
  ++steps_;
  if (rebalanceInSteps_ > 0 && --rebalanceInSteps_ == 0) static_cast<btDbvtBroadphase&>(*broadphase_).optimize();
  SweepFastBodies();
  WriteBack();
  BreakJoints();
  // Velocity of a collider's body at `point` as the step began (zero for a static collider).
  contacts_.Collect(*dispatcher_, *this, [](const Collider& c, const Vec3& point) {
    const Rigidbody* body = c.attachedRigidbody();
    if (body == nullptr) return Vec3(0.f);
    return body->stepStartVelocity_ + math::Cross(body->stepStartAngularVelocity_, point - body->stepStartCenter_);
  }, &CallbackDispatch::HearsContacts);
  syncedStep_ = steps_;
  CallbackDispatch::Triggers(*this, contacts_.TakeTriggers());
  CallbackDispatch::Contacts(*this, contacts_.TakeContacts());
}

void PhysicsWorld::StepWheels(float dt) {
  // The car's FixedUpdate has run; wheels act in the order they joined the world.
  const std::vector<WheelCollider*> wheels = wheels_;
  std::vector<std::pair<Rigidbody*, std::vector<WheelCollider*>>> byBody;
  for (WheelCollider* w : wheels) {
    w->body_ = w->FindBody();
    Rigidbody* body = w->body_;
    if (body == nullptr) continue;
    auto it = std::find_if(byBody.begin(), byBody.end(), [body](const auto& entry) { return entry.first == body; });
    if (it == byBody.end()) {
      byBody.push_back({body, {}});
      it = byBody.end() - 1;
    }
    it->second.push_back(w);
  }
  for (auto& [body, group] : byBody) WheelCollider::UpdateSprungMasses(group, *body);
  for (WheelCollider* w : wheels) {
    if (w->world_ == this) w->PhysicsStep(dt);
  }
}

namespace {
// What a fast body may hit on its way: solid colliders of other bodies and static ones, in
// layers its own layer collides with.
struct PathSweep : btCollisionWorld::ClosestConvexResultCallback {
  PathSweep(const PhysicsWorld& w, const Rigidbody& b, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), world(w), body(b) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == body.BulletBody() || !object->hasContactResponse()) return false;
    const Collider* c = object->getUserIndex() == kColliderObject ? static_cast<const Collider*>(object->getUserPointer())
                                                                  : nullptr;
    if (c != nullptr && c->attachedRigidbody() == &body) return false;
    const GameObject* other = c != nullptr ? &c->gameObject()
                                           : &static_cast<const Rigidbody*>(object->getUserPointer())->gameObject();
    const int layer = math::Clamp(other->Layer(), 0, PhysicsWorld::kLayers - 1);
    return (world.CollisionMask(body.gameObject().Layer()) >> layer) & 1u;
  }
  const PhysicsWorld& world;
  const Rigidbody& body;
};
}  // namespace

void PhysicsWorld::SweepFastBodies() {
  // Bullet's own continuous detection skips compound shapes, which every body here has: a
  // body that moved further than its threshold in this step is swept along its path and
  // put back where it first touched something, so the next step's contact stops it.
  for (Rigidbody* body : bodies_) {
    if (body->isKinematic || body->collisionDetectionMode == CollisionDetectionMode::Discrete) continue;
    btRigidBody& rb = *body->body_;
    const float threshold = rb.getCcdMotionThreshold();
    const btVector3 from = ToBt(body->stepStartCenter_);
    const btVector3 to = rb.getCenterOfMassPosition();
    if (threshold <= 0 || (to - from).length2() <= threshold * threshold) continue;
    btSphereShape probe(rb.getCcdSweptSphereRadius());
    PathSweep sweep(*this, *body, from, to);
    world_->convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), from),
                            btTransform(btQuaternion::getIdentity(), to), sweep);
    if (!sweep.hasHit() || !(sweep.m_closestHitFraction > 0)) continue;
    btTransform pose = rb.getWorldTransform();
    pose.setOrigin(from.lerp(to, sweep.m_closestHitFraction));
    rb.setWorldTransform(pose);
    rb.setInterpolationWorldTransform(pose);
  }
}

void PhysicsWorld::BreakJoints() {
  const std::vector<Joint*> joints = joints_;
  for (Joint* j : joints) j->CheckBreak();
}

}  // namespace engine

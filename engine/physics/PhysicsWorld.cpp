#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

using bullet::FromBt;
using bullet::ToBt;

// What a Bullet collision object stands for (its user index).
enum ObjectKind { kColliderObject = 1, kBodyObject = 2 };

// Contacts this close count as touching, so resting bodies do not flicker in and out.
constexpr float kTouchDistance = 0.01f;

Vec3 CenterWorld(const Collider& c, const Vec3& shapeCenter) {
  const Transform& t = c.transform();
  return t.Position() + t.Rotation() * (shapeCenter * t.LossyScale());
}

bool SameScale(const Vec3& a, const Vec3& b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1e-5f))); }

template <class F>
void DeliverTo(GameObject& object, const char* what, F call) {
  // Copy: a callback may add or remove components.
  const std::vector<std::shared_ptr<Component>> components = object.Components();
  for (const auto& c : components) {
    if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
    CallSafely(*c, what, [&] { call(*c); });
  }
}

// Calls `call` on the components of the collider's object and, when its body sits on
// another (ancestor) object, on the body's components too.
template <class F>
void Deliver(Collider& self, const char* what, F call) {
  GameObject& own = self.gameObject();
  DeliverTo(own, what, call);
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &own && !body->IsDestroyed()) {
    DeliverTo(body->gameObject(), what, call);
  }
}

}  // namespace

struct PhysicsWorld::ContactPair {
  PairKey key;
  bool entered = false;
  std::vector<ContactPoint> points;  // as seen from key.a: normals point from b to a
  Vec3 impulse{0.f};                 // applied on a
  Vec3 relativeVelocity{0.f};        // of b relative to a
};

class PhysicsWorld::Filter : public btOverlapFilterCallback {
 public:
  explicit Filter(PhysicsWorld& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const Side a = Describe(o0), b = Describe(o1);
    if (!a.valid || !b.valid) return false;
    if (a.body != nullptr && a.body == b.body) return false;
    if (!a.trigger && !b.trigger) {
      if (!a.dynamic && !b.dynamic) return false;
    } else if (a.body == nullptr && b.body == nullptr) {
      return false;
    }
    return (world_.CollisionMask(a.layer) >> b.layer) & 1u;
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
      s.valid = true;
      s.body = b;
      s.dynamic = !b->isKinematic;
      s.layer = math::Clamp(b->gameObject().Layer(), 0, kLayers - 1);
    }
    return s;
  }
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      filter_(std::make_unique<Filter>(*this)) {
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), ~0u);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(ToBt(gravity_));
  // Static colliders update their bounds when they move; the rest is done by Bullet.
  world_->setForceUpdateAllAabbs(false);
  gContactAddedCallback = &PhysicsWorld::OnContactAdded;
}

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
    world_->removeRigidBody(b->body_.get());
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
  for (Collider* c : colliders_) c->builtLayer_ = -1;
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
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Collider& c) {
  if (c.world_ != this) return;
  DetachCollider(c);
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
  collidersById_.erase(c.id_);
  // No exit callbacks for a collider that leaves the world.
  for (auto* pairs : {&triggerPairs_, &contactPairs_}) {
    for (auto it = pairs->begin(); it != pairs->end();) {
      it = (it->first.a == c.id_ || it->first.b == c.id_) ? pairs->erase(it) : std::next(it);
    }
  }
  c.world_ = nullptr;
  c.shape_.reset();
  c.body_ = nullptr;
  c.id_ = 0;
  structureDirty_ = true;
}

void PhysicsWorld::DetachCollider(Collider& c) {
  if (c.object_) {
    world_->removeCollisionObject(c.object_.get());
    c.object_.reset();
  }
  if (Rigidbody* body = c.body_; body && body->body_) {
    auto& list = bodyColliders_[body];
    if (std::find(list.begin(), list.end(), &c) != list.end()) {
      // The compound must not keep a pointer to a shape that is going away.
      list.erase(std::remove(list.begin(), list.end(), &c), list.end());
      c.body_ = nullptr;
      RebuildCompound(*body);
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
  world_->addRigidBody(body.body_.get());
  bodies_.push_back(&body);
  structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  if (body.world_ != this) return;
  for (Joint* j : joints_) j->OnBodyRemoved(body);
  for (Collider* c : bodyColliders_[&body]) c->body_ = nullptr;
  for (Collider* c : colliders_) {
    if (c->body_ == &body) c->body_ = nullptr;
    // Shapes are rebuilt as static ones at the next sync.
    if (c->builtForBody_) c->builtHash_ = 0;
  }
  bodyColliders_.erase(&body);
  body.pendingVelocity_ = FromBt(body.body_->getLinearVelocity());
  body.pendingAngularVelocity_ = FromBt(body.body_->getAngularVelocity());
  world_->removeRigidBody(body.body_.get());
  body.body_.reset();
  body.compound_.reset();
  body.empty_.reset();
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
  body.world_ = nullptr;
  structureDirty_ = true;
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

bool PhysicsWorld::IsCurrent(Collider* c, int id) const { return c != nullptr && ColliderById(id) == c; }

// ---------------------------------------------------------------------------------------
// Synchronisation

void PhysicsWorld::SyncIfStale() {
  const int64_t frame = Time::FrameCount();
  if (structureDirty_ || frame != syncedFrame_ || steps_ != syncedStep_) SyncTransforms();
}

void PhysicsWorld::Prepare(Rigidbody& body) {
  if (structureDirty_ || body.compoundDirty_ || body.MassSettingsChanged() || body.CenterOfMassMoved()) {
    SyncTransforms();
  }
}

void PhysicsWorld::SyncTransforms() {
  syncedFrame_ = Time::FrameCount();
  syncedStep_ = steps_;
  if (structureDirty_) ResolveBodies();
  for (Collider* c : colliders_) SyncCollider(*c);
  const float dt = Time::FixedDeltaTime();
  for (Rigidbody* b : bodies_) SyncBody(*b, dt);
  for (Joint* j : joints_) j->Sync(*this);
  retiredShapes_.clear();
}

void PhysicsWorld::PoseInBody(const Collider& c, const Rigidbody& body, Vec3& position, Quat& rotation) const {
  const Transform& t = body.transform();
  const Quat inverse = math::Inverse(t.Rotation());
  position = inverse * (CenterWorld(c, c.ShapeCenter()) - t.Position());
  rotation = inverse * c.transform().Rotation();
}

void PhysicsWorld::ResolveBodies() {
  structureDirty_ = false;
  for (Collider* c : colliders_) {
    Rigidbody* body = nullptr;
    for (const Transform* t = &c->transform(); t != nullptr && body == nullptr; t = t->Parent()) {
      if (auto* b = t->gameObject().GetComponent<Rigidbody>(); b && b->world_ == this) body = b;
    }
    // Height fields stay static even under a body.
    if (c->StaticOnly()) body = nullptr;
    if (body != c->body_) {
      if (c->object_) {
        world_->removeCollisionObject(c->object_.get());
        c->object_.reset();
      }
      if (c->body_ != nullptr) c->body_->compoundDirty_ = true;
      c->body_ = body;
      c->builtHash_ = 0;  // rebuild for its new owner
      if (body != nullptr) body->compoundDirty_ = true;
    }
  }
}

void PhysicsWorld::SyncCollider(Collider& c) {
  const Vec3 scale = c.transform().LossyScale();
  const bool trigger = c.isTrigger;
  const bool forBody = c.body_ != nullptr && !trigger;
  const int layer = c.gameObject().Layer();
  const size_t hash = c.ShapeHash();
  const bool rebuild = hash != c.builtHash_ || !SameScale(scale, c.builtScale_) || trigger != c.builtTrigger_ ||
                       forBody != c.builtForBody_ || layer != c.builtLayer_;
  if (rebuild) {
    if (c.object_) {
      world_->removeCollisionObject(c.object_.get());
      c.object_.reset();
    }
    if (c.body_ != nullptr) c.body_->compoundDirty_ = true;
    // The old shape may sit in a compound until the bodies are synced; keep it till then.
    if (c.shape_) retiredShapes_.push_back(std::move(c.shape_));
    c.shape_ = c.BuildShape(scale, forBody);
    if (c.shape_) {
      c.shape_->setUserPointer(&c);
      c.shape_->setUserIndex(c.id_);
    }
    c.builtHash_ = hash;
    c.builtScale_ = scale;
    c.builtTrigger_ = trigger;
    c.builtForBody_ = forBody;
    c.builtLayer_ = layer;
    c.syncedVersion_ = ~0ull;
    if (!forBody && c.shape_) {
      c.object_ = std::make_unique<btCollisionObject>();
      c.object_->setCollisionShape(c.shape_.get());
      c.object_->setUserPointer(&c);
      c.object_->setUserIndex(kColliderObject);
      int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
      flags |= trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
      flags |= c.body_ != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
      c.object_->setCollisionFlags(flags);
      // Triggers keep testing while the bodies around them sleep; other static colliders
      // sleep, so Bullet does not refresh their bounds every step.
      if (trigger) {
        c.object_->setActivationState(DISABLE_DEACTIVATION);
      } else if (c.body_ == nullptr) {
        c.object_->setActivationState(ISLAND_SLEEPING);
      }
      PlaceStandalone(c);
      world_->addCollisionObject(c.object_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    return;
  }
  const uint64_t version = c.transform().Version();
  if (c.object_ && (version != c.syncedVersion_ || c.body_ != nullptr)) {
    PlaceStandalone(c);
    world_->updateSingleAabb(c.object_.get());
  } else if (forBody && version != c.syncedVersion_ && !c.body_->compoundDirty_) {
    // Moving with the body is not a change; only a move relative to it rebuilds the compound.
    Vec3 position;
    Quat rotation;
    PoseInBody(c, *c.body_, position, rotation);
    if (!SameScale(position, c.bodyLocalPosition_) || std::fabs(glm::dot(rotation, c.bodyLocalRotation_)) < 1 - 1e-6f) {
      c.body_->compoundDirty_ = true;
    }
  }
  c.syncedVersion_ = version;
}

void PhysicsWorld::PlaceStandalone(Collider& c) {
  c.object_->setWorldTransform(ToBt(CenterWorld(c, c.ShapeCenter()), c.transform().Rotation()));
  c.syncedVersion_ = c.transform().Version();
}

void PhysicsWorld::RebuildCompound(Rigidbody& body) {
  body.compoundDirty_ = false;
  auto& list = bodyColliders_[&body];
  list.clear();
  for (Collider* c : colliders_) {
    if (c->body_ == &body && !c->isTrigger && c->shape_ && c->builtForBody_) list.push_back(c);
  }
  world_->removeRigidBody(body.body_.get());
  const Transform& t = body.transform();
  // Child poses relative to the object (rotated frame), before the centre of mass is known.
  std::vector<btTransform> local;
  local.reserve(list.size());
  for (Collider* c : list) {
    PoseInBody(*c, body, c->bodyLocalPosition_, c->bodyLocalRotation_);
    local.push_back(ToBt(c->bodyLocalPosition_, c->bodyLocalRotation_));
    c->syncedVersion_ = c->transform().Version();
  }
  const Vec3 scale = t.LossyScale();
  if (!body.customCenterOfMass_) {
    Vec3 sum(0.f);
    float volume = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      btVector3 min, max;
      list[i]->shape_->getAabb(btTransform::getIdentity(), min, max);
      const btVector3 e = max - min;
      const float v = std::max(e.x() * e.y() * e.z(), 1e-9f);
      sum += FromBt(local[i].getOrigin()) * v;
      volume += v;
    }
    const Vec3 offset = volume > 0 ? sum / volume : Vec3(0.f);
    body.centerOfMass_ = Vec3(scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0,
                              scale.z != 0 ? offset.z / scale.z : 0);
  }
  body.appliedCenterOfMass_ = body.centerOfMass_;
  const btVector3 com = ToBt(body.comOffset());
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) {
    btTransform child = local[i];
    child.setOrigin(child.getOrigin() - com);
    compound->addChildShape(child, list[i]->shape_.get());
  }
  body.body_->setCollisionShape(list.empty() ? static_cast<btCollisionShape*>(body.empty_.get()) : compound.get());
  body.compound_ = std::move(compound);
  const btTransform pose = ToBt(t.Position() + t.Rotation() * body.comOffset(), t.Rotation());
  body.body_->setWorldTransform(pose);
  body.body_->setInterpolationWorldTransform(pose);
  // A body moved by code while asleep would otherwise stay asleep where it was put.
  if (t.Version() != body.syncedVersion_) body.body_->activate(true);
  body.syncedVersion_ = t.Version();
  ApplyMassProperties(body);
  world_->addRigidBody(body.body_.get());
  // Contacts cached for the old children would name the wrong shapes.
  if (body.body_->getBroadphaseHandle()) {
    world_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body.body_->getBroadphaseHandle(),
                                                                           dispatcher_.get());
  }
}

void PhysicsWorld::ApplyMassProperties(Rigidbody& body) {
  btRigidBody& rb = *body.body_;
  if (!std::isfinite(body.mass)) {
    // Replaced, so that the comparison with the applied value settles.
    Log::Warning(Str("Rigidbody on '", body.gameObject().Name(), "': mass ", body.mass, " is not finite; 1 kg is used"));
    body.mass = 1;
  }
  float mass = body.mass;
  if (!body.isKinematic && !(mass > 0)) {
    if (mass != body.appliedMass_) {
      Log::Warning(Str("Rigidbody on '", body.gameObject().Name(), "': mass ", mass,
                       " is not usable for a dynamic body; 0.001 kg is used"));
    }
    mass = 1e-3f;
  }
  body.appliedMass_ = body.mass;
  body.appliedKinematic_ = body.isKinematic;
  int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (body.isKinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);
    rb.setMassProps(0, btVector3(0, 0, 0));
    rb.setActivationState(DISABLE_DEACTIVATION);
  } else {
    rb.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (body.customInertia_) {
      inertia = ToBt(body.inertia_);
    } else if (body.compound_ && body.compound_->getNumChildShapes() > 0) {
      body.compound_->calculateLocalInertia(mass, inertia);
      body.inertia_ = FromBt(inertia);
    } else {
      inertia = btVector3(mass, mass, mass) * 0.1f;
      body.inertia_ = FromBt(inertia);
    }
    rb.setMassProps(mass, inertia);
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
  }
  rb.updateInertiaTensor();
  const float sleep = std::sqrt(2 * std::max(body.sleepThreshold, 0.f));
  rb.setSleepingThresholds(sleep, sleep);
  const int c = body.constraints;
  rb.setLinearFactor(btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
  rb.setAngularFactor(btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
  body.appliedConstraints_ = c;
  body.appliedDetection_ = body.collisionDetectionMode;
  if (body.collisionDetectionMode != CollisionDetectionMode::Discrete && body.compound_ &&
      body.compound_->getNumChildShapes() > 0) {
    btVector3 min, max;
    body.compound_->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 e = (max - min) * 0.5f;
    const float smallest = std::min({e.x(), e.y(), e.z()});
    rb.setCcdMotionThreshold(smallest * 0.5f);
    rb.setCcdSweptSphereRadius(smallest * 0.4f);
  } else {
    rb.setCcdMotionThreshold(0);
  }
}

void PhysicsWorld::SyncBody(Rigidbody& body, float dt) {
  btRigidBody& rb = *body.body_;
  if (body.CenterOfMassMoved()) body.compoundDirty_ = true;
  if (body.compoundDirty_) {
    RebuildCompound(body);
  } else if (body.MassSettingsChanged() || body.collisionDetectionMode != body.appliedDetection_) {
    const bool leavesKinematic = body.appliedKinematic_ && !body.isKinematic;
    world_->removeRigidBody(&rb);
    ApplyMassProperties(body);
    world_->addRigidBody(&rb);
    if (leavesKinematic) {
      // A body released from kinematic control starts at rest.
      rb.setLinearVelocity(btVector3(0, 0, 0));
      rb.setAngularVelocity(btVector3(0, 0, 0));
      rb.activate(true);
    }
  }
  rb.setGravity(body.useGravity && !body.isKinematic ? ToBt(gravity_) : btVector3(0, 0, 0));
  const Transform& t = body.transform();
  const uint64_t version = t.Version();
  if (version != body.syncedVersion_) {
    const btTransform target = ToBt(t.Position() + t.Rotation() * body.comOffset(), t.Rotation());
    if (body.isKinematic && dt > 0) {
      // Velocities from the move, so that pushed bodies respond to it.
      const btTransform& from = rb.getWorldTransform();
      btVector3 linear, angular;
      btTransformUtil::calculateVelocity(from, target, dt, linear, angular);
      rb.setLinearVelocity(linear);
      rb.setAngularVelocity(angular);
    }
    rb.setWorldTransform(target);
    rb.setInterpolationWorldTransform(target);
    rb.activate(true);
    body.syncedVersion_ = version;
    if (!body.isKinematic) {
      body.currentPosition_ = body.previousPosition_ = t.Position();
      body.currentRotation_ = body.previousRotation_ = t.Rotation();
    }
  } else if (body.isKinematic) {
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
  }
}

// ---------------------------------------------------------------------------------------
// The step

void PhysicsWorld::FrameStart() {
  // Per-frame code saw interpolated poses; fixed steps work on the true ones.
  for (Rigidbody* body : bodies_) {
    if (body->interpolation != RigidbodyInterpolation::Interpolate || body->isKinematic) continue;
    Transform& t = body->transform();
    if (t.Version() != body->syncedVersion_) continue;  // moved by code: a teleport
    t.SetPositionAndRotation(body->currentPosition_, body->currentRotation_);
    RecordVersions(*body);
  }
}

void PhysicsWorld::FixedStep(float dt) {
  if (!(dt > 0)) return;
  SyncTransforms();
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
  SweepFastBodies();
  WriteBack();
  BreakJoints();
  CollectPairs();
  syncedStep_ = steps_;
  DispatchCallbacks();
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

void PhysicsWorld::WriteBack() {
  for (Rigidbody* body : bodies_) {
    btRigidBody& rb = *body->body_;
    if (body->isKinematic) continue;
    const float maxW = std::max(body->maxAngularVelocity, 0.f);
    const btVector3 w = rb.getAngularVelocity();
    if (w.length2() > maxW * maxW) rb.setAngularVelocity(w * (maxW / w.length()));
    if (!rb.isActive() && body->syncedVersion_ == body->transform().Version()) continue;
    const btTransform& pose = rb.getWorldTransform();
    const Quat rotation = FromBt(pose.getRotation());
    const Vec3 position = FromBt(pose.getOrigin()) - rotation * body->comOffset();
    body->previousPosition_ = body->currentPosition_;
    body->previousRotation_ = body->currentRotation_;
    body->currentPosition_ = position;
    body->currentRotation_ = rotation;
    body->transform().SetPositionAndRotation(position, rotation);
    RecordVersions(*body);
  }
}

void PhysicsWorld::RecordVersions(Rigidbody& body) {
  body.syncedVersion_ = body.transform().Version();
  for (Collider* c : BodyColliders(body)) c->syncedVersion_ = c->transform().Version();
}

void PhysicsWorld::Events() {
  const float step = Time::FixedDeltaTime();
  const float alpha = step > 0 ? math::Clamp01(static_cast<float>((Time::Now() - Time::FixedTime()) / step)) : 1.f;
  for (Rigidbody* body : bodies_) {
    if (body->interpolation != RigidbodyInterpolation::Interpolate || body->isKinematic) continue;
    Transform& t = body->transform();
    if (t.Version() != body->syncedVersion_) continue;
    t.SetPositionAndRotation(math::Lerp(body->previousPosition_, body->currentPosition_, alpha),
                             math::Slerp(body->previousRotation_, body->currentRotation_, alpha));
    RecordVersions(*body);
  }
}

void PhysicsWorld::BreakJoints() {
  const std::vector<Joint*> joints = joints_;
  for (Joint* j : joints) j->CheckBreak();
}

// ---------------------------------------------------------------------------------------
// Contacts and triggers

void PhysicsWorld::CollectPairs() {
  for (auto& [key, seen] : triggerPairs_) seen = false;
  for (auto& [key, seen] : contactPairs_) seen = false;
  stepContacts_.clear();
  triggerEvents_.clear();
  std::unordered_map<PairKey, size_t, PairHash> contactIndex;
  // Velocity of a collider's body at `point` as the step began (zero for a static collider).
  const auto impactVelocity = [](const Collider& c, const Vec3& point) {
    const Rigidbody* body = c.attachedRigidbody();
    if (body == nullptr) return Vec3(0.f);
    return body->stepStartVelocity_ + math::Cross(body->stepStartAngularVelocity_, point - body->stepStartCenter_);
  };

  const int manifolds = dispatcher_->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      if (pt.getDistance() > (trigger ? 0.f : kTouchDistance)) continue;
      Collider* c0 = ColliderById(pt.m_index0);
      Collider* c1 = ColliderById(pt.m_index1);
      if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
      const bool swap = c0->id_ > c1->id_;
      const PairKey key = swap ? PairKey{c1->id_, c0->id_} : PairKey{c0->id_, c1->id_};
      if (trigger) {
        auto [it, added] = triggerPairs_.try_emplace(key, true);
        if (added) {
          triggerEvents_.push_back({key, 0});
        } else if (!it->second) {
          it->second = true;
          triggerEvents_.push_back({key, 1});
        }
        continue;
      }
      auto [index, fresh] = contactIndex.try_emplace(key, stepContacts_.size());
      if (fresh) {
        auto pair = std::make_unique<ContactPair>();
        pair->key = key;
        auto [it, added] = contactPairs_.try_emplace(key, true);
        it->second = true;
        pair->entered = added;
        stepContacts_.push_back(std::move(pair));
      }
      ContactPair& pair = *stepContacts_[index->second];
      // Bullet's normal points from body 1 to body 0; the pair's from b to a.
      const Vec3 normal = FromBt(pt.m_normalWorldOnB) * (swap ? -1.f : 1.f);
      const Vec3 point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
      ContactPoint cp;
      cp.point = point;
      cp.normal = normal;
      cp.separation = pt.getDistance();
      cp.thisCollider = swap ? c1 : c0;
      cp.otherCollider = swap ? c0 : c1;
      if (pair.points.empty()) {
        const Vec3 v0 = impactVelocity(*c0, point);
        const Vec3 v1 = impactVelocity(*c1, point);
        pair.relativeVelocity = swap ? v0 - v1 : v1 - v0;
      }
      pair.impulse += normal * pt.getAppliedImpulse();
      pair.points.push_back(cp);
    }
  }
  for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
    if (it->second) {
      ++it;
    } else {
      triggerEvents_.push_back({it->first, 2});
      it = triggerPairs_.erase(it);
    }
  }
  for (auto it = contactPairs_.begin(); it != contactPairs_.end();) {
    if (it->second) {
      ++it;
    } else {
      auto pair = std::make_unique<ContactPair>();
      pair->key = it->first;
      stepContacts_.push_back(std::move(pair));
      it = contactPairs_.erase(it);
    }
  }
}

void PhysicsWorld::DispatchCallbacks() {
  const std::vector<std::pair<PairKey, int>> triggers = std::move(triggerEvents_);
  triggerEvents_.clear();
  for (const auto& [key, kind] : triggers) {
    for (int side = 0; side < 2; ++side) {
      const int selfId = side == 0 ? key.a : key.b;
      const int otherId = side == 0 ? key.b : key.a;
      Collider* self = ColliderById(selfId);
      Collider* other = ColliderById(otherId);
      if (self == nullptr || other == nullptr) continue;
      const char* what = kind == 0 ? "OnTriggerEnter" : kind == 1 ? "OnTriggerStay" : "OnTriggerExit";
      Deliver(*self, what, [&](Component& c) {
        if (!IsCurrent(other, otherId)) return;
        if (kind == 0) c.OnTriggerEnter(*other);
        else if (kind == 1) c.OnTriggerStay(*other);
        else c.OnTriggerExit(*other);
      });
    }
  }
  const std::vector<std::unique_ptr<ContactPair>> contacts = std::move(stepContacts_);
  stepContacts_.clear();
  for (const auto& pair : contacts) {
    const bool exit = pair->points.empty();
    for (int side = 0; side < 2; ++side) {
      const int selfId = side == 0 ? pair->key.a : pair->key.b;
      const int otherId = side == 0 ? pair->key.b : pair->key.a;
      Collider* self = ColliderById(selfId);
      Collider* other = ColliderById(otherId);
      if (self == nullptr || other == nullptr) continue;
      Collision collision;
      collision.collider = other;
      collision.rigidbody = other->attachedRigidbody();
      collision.gameObject = &other->gameObject();
      collision.transform = collision.rigidbody ? &collision.rigidbody->transform() : &other->transform();
      const float sign = side == 0 ? 1.f : -1.f;
      collision.relativeVelocity = pair->relativeVelocity * sign;
      collision.impulse = pair->impulse * sign;
      collision.contacts.reserve(pair->points.size());
      for (ContactPoint cp : pair->points) {
        cp.normal *= sign;
        if (side == 1) std::swap(cp.thisCollider, cp.otherCollider);
        collision.contacts.push_back(cp);
      }
      const char* what = exit ? "OnCollisionExit" : pair->entered ? "OnCollisionEnter" : "OnCollisionStay";
      Deliver(*self, what, [&](Component& c) {
        if (!IsCurrent(other, otherId)) return;
        if (exit) c.OnCollisionExit(collision);
        else if (pair->entered) c.OnCollisionEnter(collision);
        else c.OnCollisionStay(collision);
      });
    }
  }
}

}  // namespace engine

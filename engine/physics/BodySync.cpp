#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionObjectKind.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

// Bringing Bullet's objects up to date with the components before a step or a query, and
// the bodies' poses back to their transforms after it.
namespace engine {
namespace {

using bullet::FromBt;
using bullet::ToBt;

// The broadphase keeps colliders that stand still in a tree that grows one insertion at a
// time. After a map's worth of them it is rebuilt balanced, once they have settled into
// it (Bullet moves them there over its first two steps), so ray casts stay short.
constexpr size_t kRebalanceAfter = 256;
constexpr int kStepsToSettle = 3;

Vec3 CenterWorld(const Collider& c, const Vec3& shapeCenter) {
  const Transform& t = c.transform();
  return t.Position() + t.Rotation() * (shapeCenter * t.LossyScale());
}

bool SameScale(const Vec3& a, const Vec3& b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1e-5f))); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Synchronisation

void PhysicsWorld::SyncIfStale() {
  if (structureDirty_ || Time::FrameCount() != syncedFrame_ || steps_ != syncedStep_) {
    Sync();
  } else if (changed_) {
    SyncNewcomers();
  }
}

void PhysicsWorld::Prepare(Rigidbody& body) {
  if (structureDirty_) {
    Sync();
    return;
  }
  if (changed_) SyncNewcomers();
  if (body.compoundDirty_ || body.MassSettingsChanged() || body.CenterOfMassMoved()) Sync();
}

void PhysicsWorld::SyncNewcomers() {
  // Everything else was brought up to date earlier in this frame and step; a burst of
  // spawns, each followed by a query, costs only the spawned.
  changed_ = false;
  std::vector<Rigidbody*> bodies = std::exchange(pendingBodies_, {});
  for (Collider* c : SyncMarked()) {
    if (c->world_ != this || c->body_ == nullptr) continue;
    SyncCollider(*c);
    if (std::find(bodies.begin(), bodies.end(), c->body_) == bodies.end()) bodies.push_back(c->body_);
  }
  const float dt = Time::FixedDeltaTime();
  for (Rigidbody* b : bodies) SyncBody(*b, dt);
}

void PhysicsWorld::SyncTransforms() {
  for (Collider* c : colliders_) Mark(*c);
  Sync();
}

void PhysicsWorld::Sync() {
  syncedFrame_ = Time::FrameCount();
  syncedStep_ = steps_;
  changed_ = false;
  pendingBodies_.clear();
  if (structureDirty_) ResolveBodies();
  SyncMarked();
  for (Collider* c : attached_) SyncCollider(*c);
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
    if (Resolve(*c)) Mark(*c);
  }
}

bool PhysicsWorld::Resolve(Collider& c) {
  Rigidbody* body = nullptr;
  for (const Transform* t = &c.transform(); t != nullptr && body == nullptr; t = t->Parent()) {
    if (auto* b = t->gameObject().GetComponent<Rigidbody>(); b && b->world_ == this) body = b;
  }
  // Height fields stay static even under a body.
  if (c.StaticOnly()) body = nullptr;
  if (body == c.body_) return false;
  Attach(c, body);
  return true;
}

void PhysicsWorld::Attach(Collider& c, Rigidbody* body) {
  DropObject(c);
  if (c.body_ != nullptr) c.body_->compoundDirty_ = true;
  c.body_ = body;
  c.builtHash_ = 0;  // rebuild for its new owner
  const auto at = std::lower_bound(attached_.begin(), attached_.end(), c.id_,
                                   [](const Collider* a, int id) { return a->id_ < id; });
  const bool listed = at != attached_.end() && *at == &c;
  if (body != nullptr) {
    body->compoundDirty_ = true;
    if (!listed) attached_.insert(at, &c);
  } else if (listed) {
    attached_.erase(at);
  }
}

std::vector<Collider*> PhysicsWorld::SyncMarked() {
  // A sync may mark more (a rebuilt collider is never marked again by its own sync).
  std::vector<Collider*> marked = std::exchange(marked_, {});
  for (Collider* c : marked) c->markedSlot_ = -1;
  for (Collider* c : marked) {
    Resolve(*c);
    if (c->body_ == nullptr) SyncCollider(*c);
  }
  if (marked.size() >= kRebalanceAfter) rebalanceInSteps_ = kStepsToSettle;
  return marked;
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
    DropObject(c);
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
      if (c.body_ != nullptr) {
        world_->addCollisionObject(c.object_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      } else {
        AddStaticObject(*c.object_);
      }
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

void PhysicsWorld::AddStaticObject(btCollisionObject& object) {
  // Only in the broadphase, not in Bullet's list of objects: each step walks that list
  // (bounds, islands, kinematic state), and a static collider needs none of it. Pairs,
  // ray casts and contact tests find it through the broadphase.
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  object.setBroadphaseHandle(broadphase_->createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                                      btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter,
                                                      dispatcher_.get()));
  world_->updateSingleAabb(&object);
}

void PhysicsWorld::DropObject(Collider& c) {
  if (!c.object_) return;
  btCollisionObject& object = *c.object_;
  if (object.getWorldArrayIndex() >= 0) {
    world_->removeCollisionObject(&object);
  } else if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    broadphase_->destroyProxy(proxy, dispatcher_.get());
    object.setBroadphaseHandle(nullptr);
  }
  c.object_.reset();
}

void PhysicsWorld::PlaceStandalone(Collider& c) {
  c.object_->setWorldTransform(ToBt(CenterWorld(c, c.ShapeCenter()), c.transform().Rotation()));
  c.syncedVersion_ = c.transform().Version();
}

void PhysicsWorld::RebuildCompound(Rigidbody& body) {
  body.compoundDirty_ = false;
  auto& list = bodyColliders_[&body];
  list.clear();
  for (Collider* c : attached_) {
    if (c->body_ == &body && !c->isTrigger && c->shape_ && c->builtForBody_) list.push_back(c);
  }
  if (InBullet(body)) world_->removeRigidBody(body.body_.get());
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
  if (t.Version() != body.syncedVersion_) {
    body.body_->activate(true);
    body.movedAt_ = Time::FixedTime();
  }
  body.syncedVersion_ = t.Version();
  ApplyMassProperties(body);
  // Entering afresh, it has no pairs yet, so no contact cached for the old children.
  world_->addRigidBody(body.body_.get());
}

bool PhysicsWorld::InBullet(const Rigidbody& body) { return body.body_ && body.body_->getBroadphaseHandle() != nullptr; }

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
    body.movedAt_ = Time::FixedTime();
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
    // A body that turns alike about every axis (a ball, a bullet) has no gyroscopic torque:
    // spare it Bullet's solve for one each step.
    const bool even = inertia.x() == inertia.y() && inertia.y() == inertia.z();
    rb.setFlags(even ? rb.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY
                     : rb.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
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
  // Bullet keeps the weight of the mass it was given; set only on a change.
  const btVector3 gravity = body.useGravity && !body.isKinematic ? ToBt(gravity_) : btVector3(0, 0, 0);
  if (rb.getGravity() != gravity) rb.setGravity(gravity);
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
    body.movedAt_ = Time::FixedTime();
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

}  // namespace engine

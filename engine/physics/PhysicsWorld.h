#pragma once
// The physics system: one Bullet world, stepped once per fixed step right after the
// FixedUpdate calls. Each step:
//   1. colliders, bodies and joints are brought up to date with their components
//      (settings, shapes, transforms moved by code). Colliders of bodies are checked
//      every step; static colliders only when they joined, moved (or an ancestor did),
//      or the set of bodies changed, and they stay out of the object list Bullet walks
//      every step, so a city of them costs nothing while it stands;
//   2. wheel colliders apply their suspension and tyre forces;
//   3. Bullet steps once by the fixed step (many pairs' collision tests and islands' solves
//      share a few threads: ParallelDispatcher, ParallelIslandWorld); a body with continuous detection that moved
//      further than about half its size is put back where its path first met a collider;
//   4. body poses are written back to their transforms;
//   5. trigger callbacks, then contact callbacks, reach the components of each collider's
//      object and, when the collider's body sits on an ancestor, of the body's object.
// Callbacks reach enabled components of active objects only. Disabling or destroying a
// collider ends its overlaps and contacts without exit callbacks; a collider that is
// enabled or spawned inside a trigger gets an enter callback at the next step.
//
// Files: PhysicsWorld.cpp (registration and the step), BodySync.cpp (step 1 and 4),
// ContactTracker (pairs between steps), CallbackDispatch (step 5), PhysicsQueries.cpp,
// CapsuleBoxCollision (the contacts of capsules with boxes).
//
// Collisions between two layers can be switched off in a 32 × 32 matrix. Contacts need a
// dynamic body on one side; trigger overlaps need a body (dynamic or kinematic) on one side.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
struct btCollisionAlgorithmCreateFunc;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionObjectWrapper;
class btCollisionShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btManifoldPoint;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class GameObject;
class Joint;
class StepThreads;
class Rigidbody;
class WheelCollider;

class PhysicsWorld : public System {
 public:
  static constexpr int kLayers = 32;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The system of the current runtime (created on first use).
  static PhysicsWorld& Current();

  int Order() const override { return -100; }
  void FrameStart() override;
  void FixedStep(float fixedDeltaTime) override;
  void Events() override;

  Vec3 Gravity() const { return gravity_; }
  void SetGravity(const Vec3& gravity);

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  // Bit i set when `layer` collides with layer i.
  uint32_t CollisionMask(int layer) const;

  bool queriesHitTriggers = true;

  // Brings the Bullet world up to date with every component, static colliders included:
  // for a static collider whose settings changed while it stood still.
  void SyncTransforms();
  // What every step does, and once per frame or step the first query: brings bodies,
  // their colliders and the static colliders marked since the last sync up to date.
  void Sync();
  // Sync unless already done this frame and step; then only what joined since.
  void SyncIfStale();
  // Before a force acts on `body`: syncs when the body is new or its settings changed.
  void Prepare(Rigidbody& body);

  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance, uint32_t layerMask,
               QueryTriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                     uint32_t layerMask, QueryTriggerInteraction triggers);
  bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit, float maxDistance,
                  uint32_t layerMask, QueryTriggerInteraction triggers);
  std::vector<RaycastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                        uint32_t layerMask, QueryTriggerInteraction triggers);
  // The nearest solid collider that is not part of `ignore` (a wheel's ground probe).
  bool RaycastIgnoring(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                       const Rigidbody* ignore, RaycastHit& hit);
  // The nearest solid collider not below any of `skip`.
  bool RaycastOutside(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      std::span<const Transform* const> skip, RaycastHit& hit);
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                       QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                    uint32_t layerMask, QueryTriggerInteraction triggers);

  // Registration, by the components themselves.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);
  void Add(Joint& joint);
  void Remove(Joint& joint);
  // Marks the set of bodies and colliders as changed (a body's collider list, a parent).
  void MarkStructureChanged() { structureDirty_ = true; }
  // A static collider to check at the next sync (it joined, moved or may have a new body).
  void Mark(Collider& collider);

  btDiscreteDynamicsWorld& Bullet() { return *world_; }
  // Threads besides the stepping one that share the step's collision tests and island
  // solves (a few by default; the step is the same on any number).
  int StepThreadCount() const;
  void SetStepThreadCount(int threads);
  Collider* ColliderById(int id) const;
  // The body's colliders in the order of its compound's children.
  const std::vector<Collider*>& BodyColliders(const Rigidbody& body) const;
  const std::vector<WheelCollider*>& Wheels() const { return wheels_; }
  // The collider a Bullet hit refers to: `childIndex` is the compound child (or -1).
  Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
  // Whether a query may report this collider.
  bool Accepts(const Collider& collider, uint32_t layerMask, bool hitTriggers) const;
  bool HitsTriggers(QueryTriggerInteraction triggers) const;

 private:
  class Filter;

  static bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int);
  static Collider* ColliderOfWrapper(const btCollisionObjectWrapper* wrapper);
  void ResolveBodies();
  // Finds the collider's body; true when it changed.
  bool Resolve(Collider& c);
  void Attach(Collider& c, Rigidbody* body);
  void MarkSubtree(GameObject& root);
  // Syncs the marked colliders; returns them.
  std::vector<Collider*> SyncMarked();
  // Within a frame and step already synced: only what joined since, and the bodies
  // waiting for their compound.
  void SyncNewcomers();
  void SyncCollider(Collider& c);
  void AddStaticObject(btCollisionObject& object);
  // Takes the collider's own collision object out of Bullet.
  void DropObject(Collider& c);
  void PlaceStandalone(Collider& c);
  void PoseInBody(const Collider& c, const Rigidbody& body, Vec3& position, Quat& rotation) const;
  void SyncBody(Rigidbody& body, float dt);
  // Builds the body's compound and puts the body in Bullet's world with it.
  void RebuildCompound(Rigidbody& body);
  static bool InBullet(const Rigidbody& body);
  void ApplyMassProperties(Rigidbody& body);
  void DetachCollider(Collider& c);
  void StepWheels(float dt);
  void SweepFastBodies();
  void WriteBack();
  void RecordVersions(Rigidbody& body);
  void BreakJoints();

  std::unique_ptr<StepThreads> stepThreads_;
  std::unique_ptr<btCollisionConfiguration> configuration_;
  // Capsule against box, in either order.
  std::unique_ptr<btCollisionAlgorithmCreateFunc> capsuleBox_, boxCapsule_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<Filter> filter_;

  Vec3 gravity_{0, -9.81f, 0};
  uint32_t layerMasks_[kLayers];
  std::vector<Collider*> colliders_;
  // Colliders with a body, by id (the order they joined in): checked every sync.
  std::vector<Collider*> attached_;
  // Static colliders to check at the next sync.
  std::vector<Collider*> marked_;
  std::unordered_map<int, Collider*> collidersById_;
  std::vector<Rigidbody*> bodies_;
  // Bodies that joined, or wait for their compound, since the last sync.
  std::vector<Rigidbody*> pendingBodies_;
  std::unordered_map<const Rigidbody*, std::vector<Collider*>> bodyColliders_;
  std::vector<WheelCollider*> wheels_;
  std::vector<Joint*> joints_;
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes_;
  int nextId_ = 1;
  bool structureDirty_ = true;
  // A collider or body joined, or a body's compound waits for its rebuild, since the last sync.
  bool changed_ = false;
  int rebalanceInSteps_ = 0;
  int64_t syncedFrame_ = -1;
  int64_t syncedStep_ = -1;
  int64_t steps_ = 0;
  ContactTracker contacts_;
};

}  // namespace engine

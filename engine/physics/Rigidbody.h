#pragma once
// A body moved by the physics world. Its colliders are the enabled colliders on its object
// and below it (down to any other body). A body never collides with a body nested below its
// object (a ragdoll's bones and the character's capsule around them). Settings are public fields, applied at the next
// physics step; velocities and forces act on the body at once.
//
// Forces (world frame; the Relative variants take the body's own frame):
//   Force          F            applied over the next step: Δv = F/m · dt
//   Acceleration   a            applied over the next step, mass ignored: Δv = a · dt
//   Impulse        J            at once: Δv = J/m
//   VelocityChange Δv           at once, mass ignored
// Torques alike, with the world inertia tensor I in place of m (Acceleration: τ = I·α).
//
// AddExplosionForce(f, c, r, up, mode), with p the body's centre of mass:
//   c' = c − up · (0, 1, 0)                        the centre lowered by the upwards modifier
//   d  = |p − c'|; no effect when r > 0 and d > r
//   falloff = r > 0 ? 1 − d / r : 1
//   direction = normalised (p − c'), or (0, 1, 0) when p = c'
//   force = f · falloff · direction, applied at the body's point nearest to c' (its
//   colliders' bounds clamped; the centre of mass without colliders) in `mode`.
//
// Teleporting: setting the object's transform moves the body there at the next step and
// keeps its velocities. Interpolate: between steps the drawn transform is blended from the
// last two step poses (up to one step behind).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace engine {

class PhysicsWorld;

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
enum class RigidbodyInterpolation { None = 0, Interpolate = 1 };
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

// Axis freezes (bit flags), in the world frame.
enum RigidbodyConstraints : int {
  FreezeNone = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

class Rigidbody final : public Component {
  ENGINE_COMPONENT(Rigidbody)
 public:
  Rigidbody();
  ~Rigidbody() override;
  Rigidbody(const Rigidbody&) = delete;
  Rigidbody& operator=(const Rigidbody&) = delete;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  float mass = 1.f;                 // kg; a dynamic body needs more than 0 (refused and clamped)
  float drag = 0.f;                 // linear: v ← v / (1 + drag·dt) each step
  // Air drag (kg/m, ½·ρ·C_d·A for a car): F = −quadraticDrag·|v|·v, as v ← v / (1 + c·|v|·dt/m).
  float quadraticDrag = 0.f;
  float angularDrag = 0.05f;        // angular: ω ← ω / (1 + angularDrag·dt) each step
  float maxAngularVelocity = 7.f;   // rad/s
  bool useGravity = true;
  bool isKinematic = false;         // moved only through its transform; pushes dynamic bodies
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
  int constraints = FreezeNone;     // RigidbodyConstraints flags
  float sleepThreshold = 0.005f;    // kinetic energy per kg below which the body may sleep (m²/s²)

  // Centre of mass in the object's frame; computed from the colliders until set.
  Vec3 CenterOfMass() const;
  void SetCenterOfMass(const Vec3& local);
  void ResetCenterOfMass();
  Vec3 WorldCenterOfMass() const;
  // Principal moments of inertia about the centre of mass (kg·m²), axes of the object's
  // frame; computed from the colliders and the mass until set.
  Vec3 InertiaTensor() const;
  void SetInertiaTensor(const Vec3& moments);
  void ResetInertiaTensor();

  Vec3 Velocity() const;  // of the centre of mass, m/s
  void SetVelocity(const Vec3& v);
  Vec3 AngularVelocity() const;  // rad/s, world frame
  void SetAngularVelocity(const Vec3& w);
  // Velocity of the body at a world point (m/s).
  Vec3 GetPointVelocity(const Vec3& worldPoint) const;
  Vec3 GetRelativePointVelocity(const Vec3& localPoint) const;
  Vec3 Position() const;  // of the object, as the physics world has it
  Quat Rotation() const;

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // A dynamic body sleeps once it has rested long enough, a kinematic one once nothing has
  // moved it for as long (Bullet keeps kinematic bodies awake for the bodies they push).
  // WakeUp wakes either kind; Sleep puts only a dynamic body to sleep.
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // The Bullet body while the component is in the world (null otherwise), for joints.
  btRigidBody* BulletBody() const { return body_.get(); }

 private:
  friend class PhysicsWorld;
  bool Refuse(const char* what, const Vec3& value) const;
  void ApplyForceAtOffset(const Vec3& force, const Vec3& offset, ForceMode mode);
  // Bullet's body frame is the centre of mass: object pose × this offset.
  Vec3 comOffset() const;
  // Whether mass, kinematic state or freezes differ from what the Bullet body has.
  bool MassSettingsChanged() const {
    return mass != appliedMass_ || isKinematic != appliedKinematic_ || constraints != appliedConstraints_;
  }
  bool CenterOfMassMoved() const { return customCenterOfMass_ && centerOfMass_ != appliedCenterOfMass_; }

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btCollisionShape> empty_;
  bool customCenterOfMass_ = false;
  Vec3 centerOfMass_{0.f};
  bool customInertia_ = false;
  Vec3 inertia_{1.f};
  bool compoundDirty_ = true;
  uint64_t syncedVersion_ = ~0ull;
  double movedAt_ = 0;  // fixed time a kinematic body was last moved, made kinematic or woken
  // Applied copies of the settings.
  float appliedMass_ = -1;
  bool appliedKinematic_ = false;
  int appliedConstraints_ = -1;
  CollisionDetectionMode appliedDetection_ = CollisionDetectionMode::Discrete;
  Vec3 appliedCenterOfMass_{0.f};
  // Poses of the last two steps, for interpolation.
  Vec3 previousPosition_{0.f}, currentPosition_{0.f};
  Quat previousRotation_{1, 0, 0, 0}, currentRotation_{1, 0, 0, 0};
  // Before the body joins the world, velocities wait here.
  Vec3 pendingVelocity_{0.f}, pendingAngularVelocity_{0.f};
  // Velocities and centre of mass as the last step began: contacts report the speed of impact.
  Vec3 stepStartVelocity_{0.f}, stepStartAngularVelocity_{0.f}, stepStartCenter_{0.f};
};

}  // namespace engine

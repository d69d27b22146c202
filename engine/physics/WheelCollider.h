#pragma once
// A wheel with suspension and a slip-based tyre, pushing the Rigidbody found in its
// parents. It runs during the physics step, after every FixedUpdate (so after the car has
// set its torques) and before Bullet integrates. Frame: the wheel object's axes (up =
// suspension direction, forward = rolling direction before steering, right = axle).
//
// Suspension (d = suspensionDistance, r = radius, k/c/t = suspensionSpring's spring,
// damper, targetPosition):
//   A ray from the top of the travel P = TransformPoint(center) goes down the wheel's up
//   axis for d + r. With a hit at distance h: travel x = clamp(h − r, 0, d) below P,
//   compression q = d − x, and the rest compression q0 = (1 − t)·d (t = 1 rests fully
//   extended, 0 fully compressed).
//   F = max(0, m_s·g_up + k·(q − q0) + c·q̇), with m_s = sprungMass, g_up the gravity
//   along −up and q̇ the compression speed; below h < r a bump stop adds m_s·max(q̇, 0)/dt.
//   For stability k is kept ≤ ½·m_s/dt² and c ≤ ½·m_s/dt (far above usual car settings).
//   F is the tyre's load N and pushes the body along the ground normal at the force point
//   (below), so a tilted body gets no sideways push from its springs.
// Sprung masses split the body's mass over its grounded and airborne wheels so that
// Σm_i = M and Σm_i·p_i = M·com across the body's horizontal plane, nearest to equal shares.
//
// Tyre (I = ½·mass·r², ω spin in rad/s, n = ground normal, f = steered forward projected on
// the ground, s = n × f to the right; v_x, v_y the contact's velocity along f and s relative
// to the ground; W_x, W_y = m_s·g along f and s, this wheel's share of the weight):
//   Response masses m_x, m_y: how heavy the body feels at the contact along f and s, with
//   its rotation, shared among its k wheels: m = 1 / (k·(1/M + (r_c×d)·I_b⁻¹·(r_f×d))),
//   r_c, r_f the contact and force points from the centre of mass, I_b the body's inertia.
//   Load sensitivity: the curves act on the grip load N_μ = N·(N₀ / max(N, N₀/4))^0.15 with
//   N₀ = 4000 N, so a tyre pressed twice as hard grips 10 % less per newton.
//   Rolling resistance: a torque C_rr·N·r (rollingResistance = C_rr, N·m) against the spin,
//   added to brakeTorque as T_b below; it cannot turn the wheel backwards.
//   Each of the n substeps of h = dt/n (n from ConfigureVehicleSubsteps by the speed):
//     ω += motorTorque/I·h;  ω ← ω / (1 + wheelDampingRate·h/I)
//     u = ω·r − v_x;  forwardSlip σ_x = 2.5·u / max(|v_x|, |ω·r|, 0.1 m/s)  (2.5 × slip ratio)
//     sidewaysSlip σ_y = 2.5·atan2(v_y, max(|v_x|, 0.1 m/s))            (2.5 × slip angle, rad)
//     The factor puts the presets' extremum slips (0.2–0.3) at a road tyre's peak: 8–12 %
//     slip ratio and 5–7°, for a cornering stiffness of about 20·N_μ per radian.
//   Combined slip (friction ellipse): with e_x, e_y the curves' extremum slips,
//     ν = √((σ_x/e_x)² + (σ_y/e_y)²)
//     G_x = N_μ·fwd(ν·e_x)·|σ_x/e_x|/ν,  G_y = N_μ·side(ν·e_y)·|σ_y/e_y|/ν
//     so (G_x/(N_μ·fwd(ν·e_x)))² + (G_y/(N_μ·side(ν·e_y)))² = 1: a tyre spinning or locked
//     loses side grip, one sliding sideways loses drive and braking grip.
//     stick = clamp01(1 − max(|v_x|, |v_y|, |ω·r|) / 1 m/s)      grip at rest
//     F_x = clamp((u − W_x·h/m_x) / ((r²/I + 1/m_x)·h), ±max(G_x, stick·N_μ·fwd.peak))
//     ω −= F_x·r/I·h;  then T_b slows ω towards 0 by T_b/I·h; when it reaches 0 the wheel
//     locks (σ_x = ∓2.5) and F_x = clamp(−v_x·m_x/h − W_x, ± G_x at the locked slip), kept while
//     the brake holds the wheel: |F_x·r − motorTorque| ≤ T_b.
//     F_y = clamp(−v_y·m_y/h − W_y, ±max(G_y, stick·N_μ·side.peak))
//     v_x += (F_x + W_x)/m_x·h;  v_y += (F_y + W_y)/m_y·h   (the body's response, estimated)
//   The mean F_x·f + F_y·s acts on the body at the force point and, opposite, on a
//   dynamic ground body. The clamp to the force that would stop the contact sliding
//   within a substep keeps the tyre stable at any step and holds the car at standstill and
//   on slopes; with fwd/side the friction curves (WheelFrictionCurve) the grip depends on
//   slip and load. Under the response masses the wheels never over-correct together.
// Force point: forceAppPointDistance above the contact patch, P − up·(x + r − distance)
// (0 = the patch, r = the wheel's centre): the height at which the suspension's geometry
// passes the tyre's forces into the body (its roll centre). The ray ignores triggers, the
// body's own colliders and layers the body's layer does not collide with.
// rpm = ω·60/2π, positive rolling forwards. The pose spins about the axle by ∫ω dt.
// The wheel's forces do not wake its body: a car at rest on static ground may fall asleep,
// keeping its wheels' state, until a motor torque, a new brake torque or steer angle, a
// force, a collision or a teleport wakes it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/JointTypes.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct RaycastHit;

class WheelCollider final : public Component {
  ENGINE_COMPONENT(WheelCollider)
 public:
  ~WheelCollider() override;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 center{0.f};                  // top of the suspension travel, object frame (m)
  float radius = 0.5f;               // m
  float mass = 20.f;                 // kg
  float wheelDampingRate = 0.25f;    // N·m·s/rad
  float suspensionDistance = 0.3f;   // m
  float forceAppPointDistance = 0.f;  // m above the contact patch
  float rollingResistance = 0.012f;   // C_rr: rolling drag per newton of load
  JointSpring suspensionSpring{35000.f, 4500.f, 0.5f};  // N/m, N·s/m, 0..1
  WheelFrictionCurve forwardFriction{0.4f, 1.f, 0.8f, 0.5f, 1.f};
  WheelFrictionCurve sidewaysFriction{0.2f, 1.f, 0.5f, 0.75f, 1.f};

  // Inputs, usually set by the car each FixedUpdate.
  float motorTorque = 0;  // N·m, positive drives forwards
  float brakeTorque = 0;  // N·m, not negative
  float steerAngle = 0;   // degrees about the wheel's up axis, positive to the right

  float rpm() const { return omega_ * 60.f / (2 * math::kPi); }
  bool isGrounded() const { return grounded_; }
  // False, with an empty hit, while the wheel is in the air.
  bool GetGroundHit(WheelHit& hit) const;
  // Centre and rotation of the wheel (steered and spun), for placing its model.
  void GetWorldPose(Vec3& position, Quat& rotation) const;
  // The part of the body's mass this wheel carries (kg).
  float sprungMass() const { return sprungMass_; }
  // Tyre substeps for every wheel on this wheel's body: `stepsBelow` below
  // `speedThreshold` (m/s), `stepsAbove` at or above it.
  void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);
  Rigidbody* attachedRigidbody() const { return body_; }

 private:
  friend class PhysicsWorld;
  // Sprung masses of the wheels of one body.
  static void UpdateSprungMasses(const std::vector<WheelCollider*>& wheels, Rigidbody& body);
  // One step for the body the world found for this wheel (body_, null when none).
  void PhysicsStep(float dt);
  // Spins the wheel through the step's substeps; returns the mean tyre force (world, N).
  Vec3 Tyre(float dt, float load, const RaycastHit& ground, const Vec3& forcePoint, const Vec3& contactVelocity,
            const Vec3& gravity);
  // The body's mass as felt along `direction` at the contact for a force at `forcePoint`,
  // divided among the body's wheels.
  float ResponseMass(const Vec3& contact, const Vec3& forcePoint, const Vec3& direction) const;
  void SpinFree(float dt);
  // Logs settings or inputs that cannot be used (they are clamped where they are read).
  void CheckSettings();
  // True while the body sleeps and nothing calls for it to wake.
  bool Dozing();
  static void Push(Rigidbody& body, const Vec3& force, const Vec3& point);
  Rigidbody* FindBody() const;
  struct Grip {
    float x, y;  // N along f and s
  };
  // The grip of each direction at these slips for this grip load (friction ellipse).
  Grip CombinedGrip(float slipX, float slipY, float load) const;
  // The load the friction curves act on: less grip per newton under a heavier load.
  static float GripLoad(float load);

  PhysicsWorld* world_ = nullptr;
  Rigidbody* body_ = nullptr;
  float omega_ = 0;
  float spinDegrees_ = 0;
  float travel_ = 0;
  bool grounded_ = false;
  WheelHit hit_;  // its collider is read from ground_
  Ref<Collider> ground_;
  float sprungMass_ = 0;
  float substepThreshold_ = 5.f;
  int stepsBelow_ = 12;
  int stepsAbove_ = 4;
  int sharing_ = 1;  // wheels on the body
  float lastBrake_ = 0;  // N·m, as of the last step
  float lastSteer_ = 0;  // degrees
  bool warned_ = false;
};

}  // namespace engine

#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kMinSpeed = 0.1f;    // m/s, floor of the slip denominators
constexpr float kStickSpeed = 1.f;   // m/s, below which the tyre grips as if at its peak
constexpr float kMinRadius = 1e-3f;  // m
constexpr float kMinMass = 1e-3f;    // kg
constexpr float kMinPeakSlip = 1e-3f;
// Slips are read in tyre units: 2.5 times the slip ratio and the slip angle (radians), so
// that a curve's extremum of 0.2–0.3 falls at a road tyre's peak, 8–12 % slip and 5–7°.
constexpr float kSlipScale = 2.5f;
// Grip per newton falls as the load grows: μ ∝ (N₀ / N)^k, with the gain below N₀/4 capped.
constexpr float kReferenceLoad = 4000.f;  // N
constexpr float kLoadSensitivity = 0.15f;
constexpr float kLightestLoad = 0.25f;

float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
// Torques: NaN counts as 0, an infinite torque as a very large one (an infinite brake locks).
float Torque(float value) { return std::isnan(value) ? 0.f : math::Clamp(value, -1e7f, 1e7f); }
float SafeRadius(float radius) { return std::max(Finite(radius, kMinRadius), kMinRadius); }
// The wheel's moment of inertia about its axle, as a solid disc.
float SpinInertia(float mass, float radius) {
  return 0.5f * std::max(Finite(mass, kMinMass), kMinMass) * radius * radius;
}

}  // namespace

WheelCollider::~WheelCollider() {
  if (world_ != nullptr) world_->Remove(*this);
}

void WheelCollider::Fields(FieldVisitor& v) {
  FIELD(v, center);
  FIELD(v, radius);
  FIELD(v, mass);
  FIELD(v, wheelDampingRate);
  FIELD(v, suspensionDistance);
  FIELD(v, forceAppPointDistance);
  FIELD(v, rollingResistance);
  FIELD(v, suspensionSpring);
  FIELD(v, forwardFriction);
  FIELD(v, sidewaysFriction);
}

void WheelCollider::OnEnable() {
  PhysicsWorld::Current().Add(*this);
  body_ = FindBody();
}

void WheelCollider::OnDisable() {
  if (world_ != nullptr) world_->Remove(*this);
  body_ = nullptr;
  grounded_ = false;
  hit_ = WheelHit{};
}

Rigidbody* WheelCollider::FindBody() const {
  Rigidbody* body = GetComponentInParent<Rigidbody>();
  return body != nullptr && body->BulletBody() != nullptr ? body : nullptr;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  hit = grounded_ ? hit_ : WheelHit{};
  hit.collider = grounded_ ? ground_.Get() : nullptr;
  return grounded_;
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
  const Transform& t = transform();
  position = t.TransformPoint(center) - t.Up() * travel_;
  rotation = t.Rotation() * math::AngleAxis(Finite(steerAngle, 0), math::Up()) *
             math::AngleAxis(spinDegrees_, math::Right());
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
  if (!std::isfinite(speedThreshold) || stepsBelow < 1 || stepsAbove < 1) {
    Log::Warning(Str("WheelCollider on '", gameObject().Name(), "': substeps need a finite speed and at least 1 step; ",
                     "values are clamped"));
  }
  const float threshold = std::max(Finite(speedThreshold, 0), 0.f);
  const int below = std::clamp(stepsBelow, 1, 100);
  const int above = std::clamp(stepsAbove, 1, 100);
  Rigidbody* body = FindBody();
  std::vector<WheelCollider*> wheels;
  if (body != nullptr) wheels = body->GetComponentsInChildren<WheelCollider>(true);
  if (std::find(wheels.begin(), wheels.end(), this) == wheels.end()) wheels.push_back(this);
  for (WheelCollider* w : wheels) {
    w->substepThreshold_ = threshold;
    w->stepsBelow_ = below;
    w->stepsAbove_ = above;
  }
}

void WheelCollider::UpdateSprungMasses(const std::vector<WheelCollider*>& wheels, Rigidbody& body) {
  // m_i = M/n + a·x_i + b·z_i with x, z about the wheels' mean: the least change from equal
  // shares that puts the wheels' mass centre under the body's.
  const size_t n = wheels.size();
  if (n == 0) return;
  const float total = std::max(body.mass, 0.f);
  const Transform& t = body.transform();
  std::vector<Vec3> local(n);
  Vec3 mean(0.f);
  for (size_t i = 0; i < n; ++i) {
    local[i] = t.InverseTransformPoint(wheels[i]->transform().TransformPoint(wheels[i]->center));
    mean += local[i];
  }
  mean /= static_cast<float>(n);
  float sxx = 0, sxz = 0, szz = 0;
  for (const Vec3& p : local) {
    sxx += (p.x - mean.x) * (p.x - mean.x);
    sxz += (p.x - mean.x) * (p.z - mean.z);
    szz += (p.z - mean.z) * (p.z - mean.z);
  }
  const Vec3 com = body.CenterOfMass();
  const float rx = total * (com.x - mean.x);
  const float rz = total * (com.z - mean.z);
  float a = 0, b = 0;
  const float det = sxx * szz - sxz * sxz;
  if (std::fabs(det) > 1e-8f) {
    a = (rx * szz - rz * sxz) / det;
    b = (rz * sxx - rx * sxz) / det;
  } else if (sxx > 1e-8f) {
    a = rx / sxx;  // wheels on one line across the body
  } else if (szz > 1e-8f) {
    b = rz / szz;  // wheels on one line along the body
  }
  // A centre of mass outside the wheels would ask for negative shares: clamp and rescale.
  std::vector<float> shares(n);
  float sum = 0;
  for (size_t i = 0; i < n; ++i) {
    shares[i] = std::max(total / n + a * (local[i].x - mean.x) + b * (local[i].z - mean.z), total * 0.01f / n);
    sum += shares[i];
  }
  for (size_t i = 0; i < n; ++i) {
    wheels[i]->sprungMass_ = sum > 0 ? shares[i] * total / sum : 0.f;
    wheels[i]->sharing_ = static_cast<int>(n);
  }
}

void WheelCollider::SpinFree(float dt) {
  const float r = SafeRadius(radius);
  const float inertia = SpinInertia(mass, r);
  omega_ += Torque(motorTorque) / inertia * dt;
  omega_ /= 1 + std::max(Finite(wheelDampingRate, 0), 0.f) * dt / inertia;
  const float brake = std::max(Torque(brakeTorque), 0.f) / inertia * dt;
  omega_ = std::fabs(omega_) <= brake ? 0.f : omega_ - std::copysign(brake, omega_);
  spinDegrees_ = math::Repeat(spinDegrees_ + omega_ * dt * math::kRad2Deg, 360.f);
}

void WheelCollider::CheckSettings() {
  const bool usable = std::isfinite(motorTorque) && std::isfinite(brakeTorque) && std::isfinite(steerAngle) &&
                      radius > 0 && std::isfinite(radius) && mass > 0 && std::isfinite(mass) &&
                      std::isfinite(suspensionDistance) && std::isfinite(wheelDampingRate) &&
                      std::isfinite(forceAppPointDistance);
  // Said once per run of bad values: a car writes its inputs every step.
  if (!usable && !warned_) {
    Log::Warning(Str("WheelCollider on '", gameObject().Name(), "': torque ", motorTorque, ", brake ", brakeTorque,
                     ", steer ", steerAngle, ", radius ", radius, ", mass ", mass, ", travel ", suspensionDistance,
                     " are not all usable; NaN counts as 0, an infinite torque as a very large one, sizes stay above 0"));
  }
  warned_ = !usable;
}

void WheelCollider::Push(Rigidbody& body, const Vec3& force, const Vec3& point) {
  // Without waking the body, so that a parked car can fall asleep on its wheels.
  btRigidBody& rb = *body.BulletBody();
  rb.applyForce(bullet::ToBt(force), bullet::ToBt(point) - rb.getCenterOfMassPosition());
}

bool WheelCollider::Dozing() {
  // A body asleep on static ground stays asleep while its wheels' inputs stay as they were;
  // anything new wakes it.
  const bool inputsKept = Torque(motorTorque) == 0 && Torque(brakeTorque) == lastBrake_ &&
                          Finite(steerAngle, 0) == lastSteer_;
  lastBrake_ = Torque(brakeTorque);
  lastSteer_ = Finite(steerAngle, 0);
  if (body_->BulletBody()->isActive()) return false;
  const Collider* ground = ground_.Get();
  if (inputsKept && grounded_ && ground != nullptr && ground->IsActiveAndEnabled() &&
      ground->attachedRigidbody() == nullptr) {
    return true;
  }
  body_->WakeUp();
  return false;
}

void WheelCollider::PhysicsStep(float dt) {
  CheckSettings();
  const Transform& t = transform();
  const float r = SafeRadius(radius);
  const float travelMax = std::max(Finite(suspensionDistance, 0), 0.f);
  if (body_ == nullptr || body_->isKinematic || world_ == nullptr) {
    grounded_ = false;
    hit_ = WheelHit{};
    travel_ = travelMax;
    SpinFree(dt);
    return;
  }
  Rigidbody& body = *body_;
  if (Dozing()) return;
  const Vec3 up = math::Normalized(t.Up());
  const Vec3 top = t.TransformPoint(center);
  RaycastHit ground;
  const uint32_t mask = world_->CollisionMask(body.gameObject().Layer());
  if (!world_->RaycastIgnoring(top, -up, travelMax + r, mask, &body, ground)) {
    grounded_ = false;
    hit_ = WheelHit{};
    travel_ = travelMax;
    SpinFree(dt);
    return;
  }
  grounded_ = true;
  travel_ = math::Clamp(ground.distance - r, 0.f, travelMax);
  const float compression = travelMax - travel_;
  const float target = math::Clamp01(Finite(suspensionSpring.targetPosition, 0.5f));
  const float restCompression = (1 - target) * travelMax;
  Rigidbody* groundBody = ground.rigidbody;
  const bool groundMoves = groundBody != nullptr && !groundBody->isKinematic && groundBody->BulletBody() != nullptr;
  const Vec3 groundVelocity = groundBody != nullptr ? groundBody->GetPointVelocity(ground.point) : Vec3(0.f);
  const Vec3 contactVelocity = body.GetPointVelocity(ground.point) - groundVelocity;
  const float compressionSpeed = -math::Dot(body.GetPointVelocity(top) - groundVelocity, up);
  const Vec3 gravity = world_->Gravity();
  const float sprung = std::max(sprungMass_, kMinMass);
  // A spring or damper too stiff for the step would make the explicit step blow up.
  const float spring = std::min(std::max(Finite(suspensionSpring.spring, 0), 0.f), 0.5f * sprung / (dt * dt));
  const float damper = std::min(std::max(Finite(suspensionSpring.damper, 0), 0.f), 0.5f * sprung / dt);
  float load = sprung * -math::Dot(gravity, up) + spring * (compression - restCompression) + damper * compressionSpeed;
  // Past the end of the travel the bump stop takes the whole closing speed.
  if (ground.distance < r) load += sprung * std::max(compressionSpeed, 0.f) / dt;
  load = std::max(load, 0.f);

  const Vec3 forcePoint = top - up * (travel_ + r - Finite(forceAppPointDistance, 0));
  // Along the ground's normal: a tilted body gets no push sideways from its springs.
  const Vec3 tyreForce = Tyre(dt, load, ground, forcePoint, contactVelocity, gravity);
  Push(body, ground.normal * load + tyreForce, forcePoint);
  if (groundMoves) groundBody->AddForceAtPosition(-(ground.normal * load + tyreForce), ground.point);
  hit_.point = ground.point;
  hit_.normal = ground.normal;
  hit_.force = load;
  ground_ = ground.collider;
  spinDegrees_ = math::Repeat(spinDegrees_ + omega_ * dt * math::kRad2Deg, 360.f);
}

float WheelCollider::ResponseMass(const Vec3& contact, const Vec3& forcePoint, const Vec3& direction) const {
  const btRigidBody& rb = *body_->BulletBody();
  const btVector3 com = rb.getCenterOfMassPosition();
  const btVector3 d = bullet::ToBt(direction);
  const btVector3 atContact = (bullet::ToBt(contact) - com).cross(d);
  const btVector3 atForce = (bullet::ToBt(forcePoint) - com).cross(d);
  const float turn = std::max(0.f, static_cast<float>(atContact.dot(rb.getInvInertiaTensorWorld() * atForce)));
  const float k = rb.getInvMass() + turn;
  return k > 0 ? 1.f / (static_cast<float>(std::max(sharing_, 1)) * k) : sprungMass_;
}

WheelCollider::Grip WheelCollider::CombinedGrip(float slipX, float slipY, float load) const {
  // Each slip as a share of its curve's extremum; the curves are read at the combined share
  // and the grip split along it, so that together the forces stay on the friction ellipse.
  const float peakX = std::max(forwardFriction.extremumSlip, kMinPeakSlip);
  const float peakY = std::max(sidewaysFriction.extremumSlip, kMinPeakSlip);
  const float nx = slipX / peakX, ny = slipY / peakY;
  const float n = std::sqrt(nx * nx + ny * ny);
  if (!(n > 1e-6f)) return {0, 0};
  return {load * forwardFriction.Evaluate(n * peakX) * std::fabs(nx) / n,
          load * sidewaysFriction.Evaluate(n * peakY) * std::fabs(ny) / n};
}

float WheelCollider::GripLoad(float load) {
  return load * std::pow(kReferenceLoad / std::max(load, kReferenceLoad * kLightestLoad), kLoadSensitivity);
}

Vec3 WheelCollider::Tyre(float dt, float load, const RaycastHit& ground, const Vec3& forcePoint,
                         const Vec3& contactVelocity, const Vec3& gravity) {
  const Transform& t = transform();
  const Vec3 n = ground.normal;
  const Vec3 heading = math::AngleAxis(Finite(steerAngle, 0), t.Up()) * t.Forward();
  Vec3 f = heading - n * math::Dot(heading, n);
  if (math::SqrMagnitude(f) < 1e-8f) f = t.Forward() - n * math::Dot(t.Forward(), n);
  f = math::Normalized(f);
  const Vec3 s = math::Cross(n, f);

  const float r = SafeRadius(radius);
  const float inertia = SpinInertia(mass, r);
  const float share = std::max(sprungMass_, kMinMass);
  const float mx = std::max(ResponseMass(ground.point, forcePoint, f), kMinMass);
  const float my = std::max(ResponseMass(ground.point, forcePoint, s), kMinMass);
  const float motor = Torque(motorTorque);
  const float rolling = std::max(Finite(rollingResistance, 0), 0.f) * load * r;
  const float brake = std::max(Torque(brakeTorque), 0.f) + rolling;
  const float damping = std::max(Finite(wheelDampingRate, 0), 0.f);
  const float gripLoad = GripLoad(load);
  float vx = math::Dot(contactVelocity, f);
  float vy = math::Dot(contactVelocity, s);
  const float wx = share * math::Dot(gravity, f);  // this wheel's share of the weight along f
  const float wy = share * math::Dot(gravity, s);

  const float speed = math::Magnitude(body_->Velocity());
  const int steps = speed < substepThreshold_ ? stepsBelow_ : stepsAbove_;
  const float h = dt / static_cast<float>(steps);
  const float fwdPeak = forwardFriction.Peak();
  const float sidePeak = sidewaysFriction.Peak();
  float sumX = 0, sumY = 0, slipX = 0, slipY = 0;
  for (int i = 0; i < steps; ++i) {
    omega_ += motor / inertia * h;
    omega_ /= 1 + damping * h / inertia;
    const float stick = math::Clamp01(1 - std::max({std::fabs(vx), std::fabs(vy), std::fabs(omega_ * r)}) / kStickSpeed);

    // Rolling: the force that would end the slip within this substep, capped by the grip.
    const float u = omega_ * r - vx;
    slipX = kSlipScale * u / std::max({std::fabs(vx), std::fabs(omega_ * r), kMinSpeed});
    slipY = kSlipScale * std::atan2(vy, std::max(std::fabs(vx), kMinSpeed));
    Grip grip = CombinedGrip(slipX, slipY, gripLoad);
    const float rollingGrip = std::max(grip.x, stick * gripLoad * fwdPeak);
    float fx = math::Clamp((u - wx / mx * h) / ((r * r / inertia + 1 / mx) * h), -rollingGrip, rollingGrip);
    const float spun = omega_ - fx * r / inertia * h;
    const float brakeStep = brake / inertia * h;
    if (std::fabs(spun) <= brakeStep) {
      // The brake stops the wheel: the tyre slides on a locked wheel if the brake holds it.
      const float lockedSlip = -kSlipScale * vx / std::max(std::fabs(vx), kMinSpeed);
      const Grip lockedGrip = CombinedGrip(lockedSlip, slipY, gripLoad);
      const float lockedX = std::max(lockedGrip.x, stick * gripLoad * fwdPeak);
      const float locked = math::Clamp(-vx * mx / h - wx, -lockedX, lockedX);
      if (std::fabs(locked * r - motor) <= brake) {
        fx = locked;
        slipX = lockedSlip;
        grip = lockedGrip;
      }
      omega_ = 0;
    } else {
      omega_ = spun - std::copysign(brakeStep, spun);
    }

    const float sideGrip = std::max(grip.y, stick * gripLoad * sidePeak);
    const float fy = math::Clamp(-vy * my / h - wy, -sideGrip, sideGrip);

    vx += (fx + wx) / mx * h;
    vy += (fy + wy) / my * h;
    sumX += fx;
    sumY += fy;
  }
  hit_.forwardDir = f;
  hit_.sidewaysDir = s;
  hit_.forwardSlip = slipX;
  hit_.sidewaysSlip = slipY;
  return (f * sumX + s * sumY) / static_cast<float>(steps);
}

}  // namespace engine

// Handling assists: anti-roll bars, counter-steer, the steer and traction helpers, the
// stability check whose braking the wheels carry out, the drift yaw torque, the cockpit
// steering wheel and the resets of a flipped car.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

using engine::math::Clamp;
using engine::math::Clamp01;

namespace {

constexpr float kRad2Deg = 57.29578f;
constexpr float kRearSkidSlip = 0.25f;     // rear sideways slip above which the rear skids
constexpr float kResetBelowSpeed = 5.f;    // km/h
constexpr float kFlippedResetTime = 3.f;   // s
constexpr float kResetLift = 3.f;          // m
constexpr float kYawJumpLimit = 10.f;      // degrees in one step: a wrap, not a turn

// Null stands for an unassigned wheel as well as one without a physics collider, so callers test
// one pointer before use.
engine::WheelCollider* Collider(const engine::Ref<Dravik_WheelCollider>& wheel) {
  return wheel ? wheel->wheelCollider() : nullptr;
}

// How far the suspension hangs out: 0 fully compressed, 1 fully extended or in the air.
float SuspensionTravel(engine::WheelCollider& wheel, bool& grounded) {
  // With the centre at 0, a radius of 0.3 and a suspension distance of 0.2, a hit at local height
  // −0.4 gives 0.4 − 0.3 = 0.1 of droop, so a travel of 0.5. The early return also keeps a zero
  // distance out of the division.
  engine::WheelHit hit;
  grounded = wheel.GetGroundHit(hit);
  if (!grounded || wheel.suspensionDistance <= 0) return 1.f;
  const float below = -(wheel.transform().InverseTransformPoint(hit.point).y - wheel.center.y) - wheel.radius;
  return below / wheel.suspensionDistance;
}

// One bar between two wheels: the more extended wheel is pulled down, the other pushed up.
void AntiRollBar(engine::Rigidbody& body, engine::WheelCollider* a, engine::WheelCollider* b, float stiffness) {
  if (a == nullptr || b == nullptr || stiffness == 0) return;
  bool groundedA = false, groundedB = false;
  // Travels of 0.8 and 0.3 at stiffness 5000 give 2500: a is pulled down and b pushed up by that
  // much. A wheel in the air counts as travel 1 but takes no force itself, having no ground to
  // work against.
  const float force = (SuspensionTravel(*a, groundedA) - SuspensionTravel(*b, groundedB)) * stiffness;
  if (groundedA) body.AddForceAtPosition(a->transform().Up() * -force, a->transform().Position());
  if (groundedB) body.AddForceAtPosition(b->transform().Up() * force, b->transform().Position());
}

}  // namespace

// True for a missing body too, so callers that return on it need no further check of the body
// after it.
bool Dravik_CarControllerV3::Resting() const {
  // A car slow enough for its body to fall asleep needs no help, and any push would keep
  // the body awake.
  if (isSleeping_ || !rigid_ || rigid_->IsSleeping()) return true;
  // Kinetic energy per kg is v²/2, hence the doubling: a threshold of 0.005 gives 0.01, or 0.1
  // m/s. The turning speed must be under the limit as well, so a car spinning on the spot is not
  // at rest.
  const float limit = 2 * rigid_->sleepThreshold;  // squared speed at that kinetic energy per kg
  return engine::math::SqrMagnitude(rigid_->Velocity()) < limit &&
         engine::math::SqrMagnitude(rigid_->AngularVelocity()) < limit;
}

void Dravik_CarControllerV3::ApplyAntiRollBars() {
  engine::Rigidbody* body = rigid_.Get();
  if (body == nullptr || Resting()) return;
  engine::WheelCollider* fl = Collider(FrontLeftWheelCollider);
  engine::WheelCollider* fr = Collider(FrontRightWheelCollider);
  engine::WheelCollider* rl = Collider(RearLeftWheelCollider);
  engine::WheelCollider* rr = Collider(RearRightWheelCollider);
  AntiRollBar(*body, fl, fr, antiRollFrontHorizontal);
  AntiRollBar(*body, rl, rr, antiRollRearHorizontal);
  // These two bars join front to rear on each side and resist pitching; at zero stiffness they
  // return before touching the wheels.
  AntiRollBar(*body, fl, rl, antiRollVertical);
  AntiRollBar(*body, fr, rr, antiRollVertical);
}

void Dravik_CarControllerV3::UpdateCounterSteerSlip() {
  engine::WheelCollider* rr = Collider(RearRightWheelCollider);
  engine::WheelHit hit;
  if (rr != nullptr) rr->GetGroundHit(hit);
  // The skid flag still holds the previous call's result here, so slip counts only from the second
  // skidding step in a row. With slips of 0.3 and 0.3 after a grip phase, the first call stores 0
  // and the second 0.3. Swapping these two lines would remove that delay.
  rearSidewaysSlip_ = speed > 1 && rearSkidding_ ? hit.sidewaysSlip : 0.f;
  rearSkidding_ = std::abs(hit.sidewaysSlip) > kRearSkidSlip;
}

void Dravik_CarControllerV3::SteerHelper() {
  engine::Rigidbody* body = rigid_.Get();
  if (body == nullptr || Resting() || !FrontLeftWheelCollider) return;
  for (const auto& wheel : allWheelColliders_) {
    engine::WheelCollider* collider = Collider(wheel);
    if (collider == nullptr || !collider->isGrounded()) return;  // in the air the helper lets go
  }
  const float step = engine::Time::DeltaTime();
  const engine::Vec3 up = engine::math::Up();
  const float forwardSpeed = transform().InverseTransformDirection(body->Velocity()).z;
  // The clamp fades the yaw rate out below 1 m/s and flips its sign in reverse. At 10 m/s, a yaw
  // rate of 0.5 rad/s gives about 28.6, which becomes a travel angle of about 9.5° below.
  velocityAngle = body->AngularVelocity().y * Clamp(forwardSpeed, -1.f, 1.f) * kRad2Deg;
  velocityDirection_ = engine::math::Lerp(
      velocityDirection_, engine::math::AngleAxis(Clamp(velocityAngle / 3.f, -45.f, 45.f), up), 20.f * step);
  steeringDirection_ = engine::math::AngleAxis(FrontLeftWheelCollider->wheelCollider()->steerAngle, up);
  const float apart = engine::math::Angle(steeringDirection_, velocityDirection_);
  // Both rotations are about the up axis, so y is the sine of half the angle and comparing the two
  // tells which points further round.
  const float sign = steeringDirection_.y > velocityDirection_.y ? 1.f : -1.f;
  // Strength 0.1, 10° apart and 10 m/s add 0.1 × 10 × 10 / 600, about 0.017 rad/s per call. The
  // signed speed reverses the push when the car rolls backwards.
  body->AddRelativeTorque(up * (steerHelperAngularVelStrength * sign * apart * Clamp(forwardSpeed, -10.f, 10.f) / 600.f),
                          engine::ForceMode::VelocityChange);

  const float yaw = transform().EulerAngles().y;
  // Yaw going from 359° to 1° reads as a change of 358°, which would swing the velocity wildly, so
  // that step is left out. An ordinary 2° turn at strength 0.1 rotates the velocity by 0.1° and
  // keeps its magnitude.
  if (std::abs(oldYaw_ - yaw) < kYawJumpLimit) {
    const float turn = (yaw - oldYaw_) * steerHelperLinearVelStrength * 0.5f;
    body->SetVelocity(engine::math::AngleAxis(turn, up) * body->Velocity());
  }
  // Stored even when the correction was skipped, so the next step compares against the yaw after
  // the wrap.
  oldYaw_ = yaw;
}

void Dravik_CarControllerV3::TractionHelper() {
  engine::Rigidbody* body = rigid_.Get();
  if (body == nullptr) return;
  const engine::Vec3 up = transform().Up();
  engine::Vec3 velocity = body->Velocity();
  // Taking out the part along the car's up axis leaves motion in the car's own floor plane, so
  // bouncing does not count as drift. A near-zero remainder becomes a zero vector, which gives a
  // drift angle of 0 instead of a division by zero.
  velocity -= up * engine::math::Dot(up, velocity);
  velocity = engine::math::Magnitude(velocity) < 0.00001f ? engine::Vec3(0.f) : engine::math::Normalized(velocity);
  // Rounding can carry the sine a hair past ±1.
  driftAngle = std::asin(Clamp(engine::math::Dot(engine::math::Cross(velocity, transform().Forward()), up), -1.f, 1.f));
  yawRate = body->AngularVelocity().y;
  // The factor is rewritten on each call, so grip returns to 1 once the steering no longer opposes
  // the slide. While it does, a yaw rate of 2 rad/s at strength 0.1 gives 0.8.
  for (const auto* front : {&FrontLeftWheelCollider, &FrontRightWheelCollider}) {
    Dravik_WheelCollider* wheel = front->Get();
    engine::WheelCollider* collider = Collider(*front);
    if (wheel == nullptr || collider == nullptr) continue;
    // Steered against the slide: less side grip, so the front does not bite and spin the car.
    wheel->tractionFactor =
        driftAngle * collider->steerAngle < 0 ? 1.f - Clamp01(tractionHelperStrength * std::abs(yawRate)) : 1.f;
  }
}

void Dravik_CarControllerV3::CheckStability() {
  const auto sideways = [](const engine::Ref<Dravik_WheelCollider>& wheel) {
    engine::WheelHit hit;
    if (engine::WheelCollider* collider = Collider(wheel)) collider->GetGroundHit(hit);
    return hit.sidewaysSlip;
  };
  // The sums are signed: slips of 0.15 and 0.15 make 0.3 and pass a threshold of 0.25, while 0.2
  // and −0.2 cancel out. Front and rear are judged separately, so both flags can be set together.
  frontSlip = sideways(FrontLeftWheelCollider) + sideways(FrontRightWheelCollider);
  rearSlip = sideways(RearLeftWheelCollider) + sideways(RearRightWheelCollider);
  underSteering = std::abs(frontSlip) >= ESPThreshold;
  overSteering = std::abs(rearSlip) >= ESPThreshold;
  ESPAct = underSteering || overSteering;
}

void Dravik_CarControllerV3::ApplyDriftTorque() {
  engine::WheelCollider* rl = Collider(RearLeftWheelCollider);
  if (!rigid_ || Resting() || rl == nullptr || !rl->isGrounded()) return;
  // Half steer with 0.8 throttle in a forward gear gives 0.4 rad/s² whatever the car's inertia.
  // Neutral gives nothing, and reverse turns the torque round.
  rigid_->AddRelativeTorque(engine::math::Up() * (steerInput * EffectiveThrottleInput() * static_cast<float>(direction)),
                            engine::ForceMode::Acceleration);
}

void Dravik_CarControllerV3::AutoResetWhenFlipped() {
  const Dravik_Settings* settings = SettingsAsset();
  if (!rigid_ || settings == nullptr || !settings->autoReset) return;
  const float roll = transform().EulerAngles().z;
  // Roll is read as 0 to 360°, so the band between 60 and 300 means leaning more than 60° to
  // either side.
  if (speed >= kResetBelowSpeed || rigid_->isKinematic || roll <= 60 || roll >= 300) return;
  resetTime_ += engine::Time::DeltaTime();
  if (resetTime_ <= kFlippedResetTime) return;
  engine::Transform& t = transform();
  // Only the yaw is kept, so the car faces the same way; the lift then gives it room to drop back
  // onto its wheels.
  t.SetRotation(engine::math::Euler(0, t.EulerAngles().y, 0));
  t.SetPosition(t.Position() + engine::Vec3(0, kResetLift, 0));
  resetTime_ = 0;
}

void Dravik_CarControllerV3::AlignSteeringWheel() {
  engine::GameObject* wheel = SteeringWheel.Get();
  engine::WheelCollider* fl = Collider(FrontLeftWheelCollider);
  if (wheel == nullptr || fl == nullptr) return;
  engine::Transform& t = wheel->transform();
  // The resting pose is captured once, before the first turn is applied. The X and Y cases build
  // on it each time, so the angles do not pile up from call to call.
  if (!steeringWheelRotStored_) {
    orgSteeringWheelRot_ = t.LocalRotation();
    steeringWheelRotStored_ = true;
  }
  // A wheel angle of 20° at the default multiplier of 3 turns the steering wheel by 60°.
  const float angle = fl->steerAngle * steeringWheelAngleMultiplier;
  switch (steeringWheelRotateAround) {
    case SteeringWheelRotateAround::XAxis:
      t.SetLocalRotation(orgSteeringWheelRot_ * engine::math::AngleAxis(angle, engine::math::Right()));
      break;
    case SteeringWheelRotateAround::YAxis:
      t.SetLocalRotation(orgSteeringWheelRot_ * engine::math::AngleAxis(angle, engine::math::Up()));
      break;
    case SteeringWheelRotateAround::ZAxis:
      // This axis eases towards its angle instead of jumping to it: a 0.02 s step closes 0.14 of
      // the gap.
      t.SetLocalRotation(engine::math::Lerp(t.LocalRotation(), engine::math::AngleAxis(-angle, engine::math::Forward()),
                                            7.f * engine::Time::DeltaTime()));
      break;
  }
}

}  // namespace game

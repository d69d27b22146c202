/*
 * Drives one wheel from the state of its car. Awake finds the car and its body; Start sets the
 * friction curves, the ground contact and the model's pivot, and only then raises setUp_, which
 * both FixedUpdate and Update wait for. Each physics step writes motor torque, steering and brake
 * torque to the engine collider, a later brake call replacing an earlier one, and then runs the
 * ground-contact methods. Each frame WheelAlign poses the model from the collider.
 */
#include "vehicle/car/Dravik_WheelCollider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_GetBounds.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

using engine::math::Clamp;
using engine::math::Clamp01;

void Dravik_WheelCollider::Fields(engine::FieldVisitor& v) {
  FIELD(v, wheelModel);
  FIELD(v, camber);
  FIELD(v, forwardFrictionCurve);
  FIELD(v, sidewaysFrictionCurve);
  FIELD(v, CarVolume);
}

engine::WheelCollider* Dravik_WheelCollider::wheelCollider() {
  // Looked up on first use, so another component can ask for it before this one has started.
  if (!collider_) collider_ = GetComponent<engine::WheelCollider>();
  return collider_.Get();
}

engine::WheelFrictionCurve Dravik_WheelCollider::SetFrictionCurves(engine::WheelFrictionCurve curve,
                                                                   float extremumSlip, float extremumValue,
                                                                   float asymptoteSlip, float asymptoteValue) {
  curve.extremumSlip = extremumSlip;
  curve.extremumValue = extremumValue;
  curve.asymptoteSlip = asymptoteSlip;
  curve.asymptoteValue = asymptoteValue;
  return curve;
}

void Dravik_WheelCollider::Awake() {
  CarVolume = DATA::GetFloat(SavedKeys::kEffectVol);
  car_ = GetComponentInParent<Dravik_CarControllerV3>();
  if (car_) rigid_ = car_->GetComponent<engine::Rigidbody>();
}

void Dravik_WheelCollider::Start() {
  // After the car's creation, which hands each wheel its model.
  engine::WheelCollider* collider = wheelCollider();
  const Dravik_Settings* settings = Dravik_Settings::Instance();
  if (!car_ || collider == nullptr || settings == nullptr) {
    engine::Log::Error(engine::Str(gameObject().Name(), " needs a car, a wheel collider and the vehicle settings"));
    SetEnabled(false);
    return;
  }
  // A twentieth of the body's mass: a 1500 kg car gets 75 kg wheels.
  if (settings->useFixedWheelColliders && rigid_) collider->mass = rigid_->mass / 20.f;
  // Must come before SetUpGroundContact, which records the stiffness of the curves left here as
  // the tyre's own.
  ApplyBehaviorFriction();
  SetUpGroundContact();
  CreatePivot();
  setUp_ = true;
}

// Starts from the collider's curves, replaces their four shape values with the preset's and writes
// them back. Stiffness stays as the collider had it, and Custom keeps the whole curve.
void Dravik_WheelCollider::ApplyBehaviorFriction() {
  using Behavior = Dravik_Settings::BehaviorType;
  engine::WheelCollider& collider = *wheelCollider();
  forwardFrictionCurve = collider.forwardFriction;
  sidewaysFrictionCurve = collider.sidewaysFriction;
  struct Preset {
    // Both arrays run extremum slip, extremum value, asymptote slip, asymptote value, the argument
    // order of SetFrictionCurves.
    float forward[4];
    float sideways[4];
    float forceMin;
  };
  const auto apply = [&](const Preset& p) {
    forwardFrictionCurve =
        SetFrictionCurves(forwardFrictionCurve, p.forward[0], p.forward[1], p.forward[2], p.forward[3]);
    sidewaysFrictionCurve =
        SetFrictionCurves(sidewaysFrictionCurve, p.sideways[0], p.sideways[1], p.sideways[2], p.sideways[3]);
    // Keeps a value already in range: with Racing's minimum of 0.25, 0.1 becomes 0.25 and 0.4
    // stays.
    collider.forceAppPointDistance = Clamp(collider.forceAppPointDistance, p.forceMin, 1.f);
  };
  switch (Dravik_Settings::Instance()->behaviorType) {
    case Behavior::Simulator:
      apply({{0.2f, 1, 0.8f, 0.75f}, {0.25f, 1, 0.5f, 0.75f}, 0.f});
      break;
    case Behavior::Racing:
      apply({{0.2f, 1, 0.8f, 0.75f}, {0.3f, 1, 0.25f, 0.75f}, 0.25f});
      break;
    case Behavior::SemiArcade:
    case Behavior::Fun:
      apply({{0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.35f});
      break;
    case Behavior::Drift:
      apply({{0.3f, 1, 0.8f, 1}, {0.3f, 1, 0.5f, 1}, 0.1f});
      // Changes the car's shared drive type, not just this wheel: the first wheel to get here
      // turns FWD into AWD and the others find it done.
      if (car_->_wheelTypeChoise == Dravik_CarControllerV3::WheelType::FWD) {
        car_->_wheelTypeChoise = Dravik_CarControllerV3::WheelType::AWD;
      }
      break;
    case Behavior::Custom:
      break;
  }
  collider.forwardFriction = forwardFrictionCurve;
  collider.sidewaysFriction = sidewaysFrictionCurve;
}

void Dravik_WheelCollider::CreatePivot() {
  engine::GameObject* model = wheelModel.Get();
  if (model == nullptr) return;  // reported by WheelAlign, which disables the wheel
  engine::GameObject* pivot = engine::GameObject::Create("Pivot_" + model->Name(), model->GetScene());
  // A model that draws nothing keeps its own place.
  const auto drawn = Dravik_GetBounds::DrawnBounds(model->transform());
  // Placed at the drawn centre so the wheel spins about its middle even when the model's own
  // origin lies elsewhere.
  pivot->transform().SetPositionAndRotation(drawn ? drawn->center : model->transform().Position(), transform().Rotation());
  // The pivot goes between the model and its old parent; both moves keep world poses, so nothing
  // shifts on screen.
  pivot->transform().SetParent(model->transform().Parent(), true);
  model->transform().SetParent(&pivot->transform(), true);
  // From here on WheelAlign moves the pivot, and the model follows as its child.
  wheelModel = pivot;
}

bool Dravik_WheelCollider::IsFront() const {
  const Dravik_CarControllerV3* car = car_.Get();
  return car->FrontLeftWheelCollider == this || car->FrontRightWheelCollider == this;
}

// Compares with the car's two named rear slots. A wheel in none of the four named slots is neither
// front nor rear, so it takes half the foot brake and no handbrake.
bool Dravik_WheelCollider::IsRear() const {
  const Dravik_CarControllerV3* car = car_.Get();
  return car->RearLeftWheelCollider == this || car->RearRightWheelCollider == this;
}

void Dravik_WheelCollider::FixedUpdate() {
  Dravik_CarControllerV3* car = car_.Get();
  engine::WheelCollider* collider = wheelCollider();
  if (!setUp_ || car == nullptr || collider == nullptr || !car->Enabled()) return;
  if (car->IsSleeping()) {
    // The methods that would quiet the sound and dust are skipped while the car sleeps, so it is
    // done here.
    StopSkidding();
    return;
  }
  const float scaleY = rigid_ ? rigid_->transform().LossyScale().y : 1.f;
  // Set before the motor torque, whose curve is read at this speed. Negative when rolling
  // backward; 580 rpm with radius 0.5 at scale 1 gives 100.
  wheelSpeed_ = collider->rpm() * collider->radius / 2.9f * scaleY;

  using WheelType = Dravik_CarControllerV3::WheelType;
  const bool front = IsFront();
  const bool rear = IsRear();
  const float torque = car->engineTorque;
  switch (car->_wheelTypeChoise) {
    case WheelType::FWD:
      if (front) ApplyMotorTorque(torque);
      break;
    case WheelType::RWD:
      if (rear) ApplyMotorTorque(torque);
      break;
    case WheelType::AWD:
      ApplyMotorTorque(torque);
      break;
    case WheelType::BIASED:
      // biasedWheelTorque is the rear share in percent: at 60, a torque of 1000 becomes 400 for a
      // front wheel and 600 for a rear one.
      if (front) ApplyMotorTorque(torque * (100 - car->biasedWheelTorque) / 100.f);
      if (rear) ApplyMotorTorque(torque * car->biasedWheelTorque / 100.f);
      break;
  }
  // ApplyMotorTorque assigns rather than adds, so an extra wheel already driven under AWD is not
  // driven twice.
  if (car->applyEngineTorqueToExtraRearWheelColliders) {
    for (const auto& extra : car->ExtraRearWheelsCollider) {
      if (extra == this) ApplyMotorTorque(torque);
    }
  }
  if (front) ApplySteering();

  if (car->handbrakeInput > 0.5f) {
    if (rear) ApplyBrakeTorque(car->brakeTorque * car->handbrakeInput);
  } else {
    // With a brakeTorque of 2000 and half input, a front wheel gets 1000 and any other 500.
    const float brake = car->brakeTorque * Clamp01(car->EffectiveBrakeInput());
    ApplyBrakeTorque(front ? brake : brake * 0.5f);
  }

  if (car->ESP && car->handbrakeInput < 0.5f) {
    const float espBrake = car->brakeTorque * car->ESPStrength;
    if (car->underSteering) {
      // The sign of the slip picks the side: at a rearSlip of −0.3 the left wheel gets 0.3 ×
      // espBrake and the right one 0.
      if (car->FrontLeftWheelCollider == this) ApplyBrakeTorque(espBrake * std::max(-car->rearSlip, 0.f));
      if (car->FrontRightWheelCollider == this) ApplyBrakeTorque(espBrake * std::max(car->rearSlip, 0.f));
    }
    if (car->overSteering) {
      if (car->RearLeftWheelCollider == this) ApplyBrakeTorque(espBrake * std::max(-car->frontSlip, 0.f));
      if (car->RearRightWheelCollider == this) ApplyBrakeTorque(espBrake * std::max(car->frontSlip, 0.f));
    }
  }
  // Cars with this tag keep the friction curves set at start, and their totalSlip_ stays 0.
  if (!car->CompareTag("PoliceAI")) {
    // The order matters: this picks the surface's skid clip and UpdateSkidmarks refreshes
    // totalSlip_, and UpdateSkidSound uses both.
    UpdateGroundFriction();
    UpdateSkidmarks();
    UpdateSkidSound();
  }
}

void Dravik_WheelCollider::ApplyMotorTorque(float torque) {
  Dravik_CarControllerV3& car = *car_.Get();
  engine::WheelCollider& collider = *wheelCollider();
  tcsActive_ = false;
  if (car.TCS) {
    engine::WheelHit hit;
    collider.GetGroundHit(hit);
    const float limit = car.engineTorque;
    // A wheel barely turning is left alone.
    if (std::abs(collider.rpm()) >= 100) {
      // Slip above the threshold cuts torque by slip × torque × TCSStrength, up to engineTorque:
      // 400 at slip 0.5 and strength 1 leaves 200. Below it, small positive slip changes nothing,
      // as that correction is capped at 0.
      tcsActive_ = hit.forwardSlip > skidSlipThreshold_;
      torque += tcsActive_ ? -Clamp(hit.forwardSlip * torque * car.TCSStrength, 0.f, limit)
                           : Clamp(hit.forwardSlip * torque * car.TCSStrength, -limit, 0.f);
    }
  }
  if (car.speed > car.maxspeed || !car.engineRunning) torque = 0;
  const auto& curves = car.engineTorqueCurve;
  // Used twice: with −1, a backward wheel speed becomes positive for the curve lookup, and the
  // final torque turns negative. A gear without a curve gives no drive.
  const float direction = static_cast<float>(car.direction);
  const float curve = car.currentGear >= 0 && car.currentGear < static_cast<int>(curves.size())
                          ? curves[car.currentGear].Evaluate(wheelSpeed_ * direction)
                          : 0.f;
  collider.motorTorque =
      torque * (1 - car.clutchInput) * car.BoostMultiplier() * car.EffectiveThrottleInput() * curve * direction;
}

void Dravik_WheelCollider::ApplyBrakeTorque(float torque) {
  Dravik_CarControllerV3& car = *car_.Get();
  engine::WheelCollider& collider = *wheelCollider();
  absActive_ = false;
  if (car.ABS && car.handbrakeInput <= 0.1f) {
    engine::WheelHit hit;
    collider.GetGroundHit(hit);
    // A torque of 1 or more clamps to 1, so the test is then slip against ABSThreshold alone: at a
    // threshold of 0.35, a slip of 0.4 releases the brake for this step. With no brake torque, a
    // positive threshold is not reached.
    absActive_ = std::abs(hit.forwardSlip) * Clamp01(torque) >= car.ABSThreshold;
    collider.brakeTorque = absActive_ ? 0.f : torque;
    return;
  }
  collider.brakeTorque = torque;
}

void Dravik_WheelCollider::ApplySteering() {
  const Dravik_CarControllerV3& car = *car_.Get();
  // Holds the wheel to the steering lock if counter-steer takes the input past 1: 1.3 × 40 would
  // be 52 and becomes 40.
  wheelCollider()->steerAngle =
      Clamp(car.steerAngle * car.SteerInputWithCounterSteer(), -car.steerAngle, car.steerAngle);
}

void Dravik_WheelCollider::Update() {
  const Dravik_CarControllerV3* car = car_.Get();
  if (!setUp_ || car == nullptr || !car->Enabled() || car->IsSleeping()) return;
  WheelAlign();
}

// Spin adds rpm × 6 degrees per second (360 / 60), so 100 rpm over 0.02 s turns the model 12
// degrees.
void Dravik_WheelCollider::WheelAlign() {
  engine::WheelCollider* collider = wheelCollider();
  if (!wheelModel) {
    engine::Log::Error(engine::Str(gameObject().Name(), " wheel of the ", car_ ? car_->gameObject().Name() : "",
                                   " is missing wheel model. This wheel is disabled"));
    SetEnabled(false);
    return;
  }
  engine::Transform& model = wheelModel->transform();
  // In the air the model keeps its last place under its parent but goes on spinning and steering.
  if (collider->isGrounded()) {
    engine::Vec3 position;
    engine::Quat rotation;
    collider->GetWorldPose(position, rotation);
    model.SetPosition(position);
  }
  // Kept within one turn so the angle never loses precision on long drives.
  wheelRotation_ = engine::math::Repeat(wheelRotation_ + collider->rpm() * 6.f * engine::Time::DeltaTime(), 360.f);
  const engine::Quat wheelRotation = transform().Rotation();
  model.SetRotation(wheelRotation * engine::math::Euler(wheelRotation_, collider->steerAngle, wheelRotation.z));
  // Mirrored by side, so a pair of wheels with equal camber leans symmetrically.
  const float tilt = transform().LocalPosition().x > 0 ? camber : -camber;
  transform().SetLocalRotation(engine::math::AngleAxis(tilt, engine::math::Forward()));
}

}  // namespace game

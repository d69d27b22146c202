// The bike's physics step: input, gearbox, wheels, engine speed, torque and sound.
#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/bike/BikeAnimation.h"
#include "vehicles/bike/BikeControl.h"
#include "vehicles/bike/WheelSkidmarks.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

// Order matters here: input sets accel, the gearbox picks a gear from it, Reverse may flip its
// sign, and the wheels then act on the result. Without a rigid body nothing runs.
void BikeControl::FixedUpdate() {
  engine::Rigidbody* body = rigid_.Get();
  if (body == nullptr) return;
  speed = math::Magnitude(body->Velocity()) * kSpeedFactor;
  if (crash) {
    body->constraints = engine::FreezeNone;
    body->SetCenterOfMass(Vec3(0.f));
  } else {
    body->constraints = engine::FreezeRotationZ;
    body->SetCenterOfMass(bikeSetting.shiftCentre);
  }
  ReadInput();
  BrakeLights();
  if (bikeSetting.automaticGear) {
    const int shiftBy = AutoShift(currentGear, accel, speed, motorRPM, brake, bikeSetting.shiftUpRPM, bikeSetting.shiftDownRPM);
    if (shiftBy > 0) ShiftUp();
    if (shiftBy < 0) ShiftDown();
  }
  Reverse();
  // A running average that settles at accel × 5500: full throttle gives 550, then 1045, and so on.
  // DriveTorque uses it as the wheel rpm to aim for, and braking in StepWheel resets it to 0.
  wantedRPM_ = accel * 5500 * 0.1f + wantedRPM_ * 0.9f;

  float rpmSum = 0;
  int samples = 0;
  bool anyGround = false;
  for (int i = 0; i < 2; ++i) {
    const float sample = StepWheel(wheels_[i], i == 1);
    if (wheels_[i].drive) rpmSum += sample, ++samples;
    // StepWheel overwrites grounded for each wheel, so it has to be gathered here before the next
    // wheel replaces it.
    anyGround = anyGround || grounded;
  }
  // With both wheels off the ground, the bike is pushed down and turns more freely. The next step
  // sets the centre of mass again, but the angular drag stays until a wheel touches.
  if (!anyGround) {
    body->SetCenterOfMass(Vec3(0, 0.2f, 0));
    body->angularDrag = 1;
    body->AddForce(Vec3(0, -10000, 0));
  }
  const float mean = samples >= 2 ? rpmSum / samples : rpmSum;
  const float ratio = bikeSetting.gears.empty() ? 0.f : bikeSetting.gears[std::clamp(currentGear, 0, static_cast<int>(bikeSetting.gears.size()) - 1)];
  // Moves 5% of the way per step: a wheel at 400 rpm on ratio 6 asks for 2400, so 1000 becomes
  // 1070. The absolute value keeps it positive with reverse's negative ratio.
  motorRPM = 0.95f * motorRPM + 0.05f * std::fabs(mean * ratio);
  // Dropping below the limit rather than clamping to it makes the engine speed bounce at the top.
  if (motorRPM > kRevLimit) motorRPM = kRevLimited;

  // A second pass, because the torque needs this step's motorRPM, which is known only once both
  // wheels have been sampled.
  for (WheelComponent& w : wheels_) {
    engine::WheelCollider* c = w.collider.Get();
    if (c == nullptr) continue;
    if (w.drive) DriveTorque(w);
    c->steerAngle = SteerAngle(steer, w.maxSteer, speed, bikeSetting.maxSteerAngle);
  }
  EngineSound();
}

void BikeControl::ReadInput() {
  if (!activeControl) {
    accel = steer = 0;
    shift = brake = false;
    return;
  }
  // Touch leaves shift and brake alone, since BikeShift and BikeHandBrake write them directly.
  // Forward wins when both throttle values are set, and steer needs 15 steps from centre to full.
  if (controlMode == touch) {
    accel = accelFwd != 0 ? accelFwd : accelBack;
    steer = math::MoveTowards(steer, steerAmount, 0.07f);
    return;
  }
  accel = 0;
  shift = brake = false;
  if (crash) {
    steer = 0;
    return;
  }
  steer = math::MoveTowards(steer, engine::Input::GetAxis("Horizontal"), 0.1f);
  accel = engine::Input::GetAxis("Vertical");
  brake = engine::Input::GetButton("Jump");
  shift = engine::Input::GetKey(engine::KeyCode::LeftShift) || engine::Input::GetKey(engine::KeyCode::RightShift);
}

// Runs before Reverse, so accel still has the sign the rider gave it. The lights also come on
// below speed 1.
void BikeControl::BrakeLights() {
  const float target = (accel < 0 || speed < 1) ? 8.f : 0.f;
  for (const auto& ref : bikeLights.brakeLights)
    if (engine::Light* light = ref.Get()) light->intensity += (target - light->intensity) * 0.1f;
}

// Once the speed has dropped below 1 in gear 0, Backward stays set until another gear is engaged.
// Flipping accel turns a backward pull into positive throttle, which the negative ratio drives
// backwards, while a forward push becomes braking. With gears[0] at -10 this holds below speed
// 100.
void BikeControl::Reverse() {
  if (speed < 1) Backward = true;
  if (currentGear != 0 || !Backward) {
    Backward = false;
  } else if (!bikeSetting.gears.empty() && speed < bikeSetting.gears[0] * -10) {
    accel = -accel;
  }
}

float BikeControl::StepWheel(WheelComponent& w, bool rear) {
  engine::WheelCollider* c = w.collider.Get();
  if (c == nullptr) return 0;
  float sample = 0;
  if (w.drive) {
    // In neutral the throttle stands in for the wheel's rpm, so the engine can rev at a
    // standstill: full throttle at idle 700 samples 1400, or 700 when held on the brake in a low
    // gear.
    if (NeutralGear) {
      sample = 2 * bikeSetting.idleRPM * accel;
    } else if (brake && currentGear < 2) {
      sample = accel * bikeSetting.idleRPM;
    } else {
      sample = c->rpm();
    }
  }
  engine::Collider* own = w.wheel ? w.wheel->GetComponent<engine::Collider>() : nullptr;
  // The wheel collider and the model's own collider swap roles: the first carries the riding bike,
  // the second lets a crashed one hit things.
  c->SetEnabled(!crash);
  if (own != nullptr) own->SetEnabled(crash);

  bool held = false;
  if (accel >= 0 && !brake) {
    c->brakeTorque = accel == 0 ? 3000.f : 0.f;
    slipFactor += (1 - slipFactor) * 0.02f;
  } else {
    // Pulling back brakes both wheels, the hand brake only the rear. A held wheel also stops
    // turning on screen.
    if (accel < 0 || (brake && rear)) {
      c->brakeTorque = bikeSetting.brakePower;
      wantedRPM_ = 0;
      held = true;
    }
    if (brake && accel > 0) {
      slipFactor += math::Clamp01(accel * 0.01f) * (bikeSetting.slipBrake - slipFactor);
    } else {
      // Grip returns ten times more slowly while moving than at a standstill, so a slide lasts
      // after the brake is released.
      slipFactor += (1 - slipFactor) * (speed > 1 ? 0.002f : 0.02f);
    }
  }
  // Only the rear loses grip: a slipFactor of 3 leaves it a third of its stiffness while the front
  // still steers.
  if (rear) {
    c->forwardFriction.stiffness = bikeSetting.stiffness / slipFactor;
    c->sidewaysFriction.stiffness = bikeSetting.stiffness / slipFactor;
  }
  Boost();

  if (!held) w.rotation = math::Repeat(w.rotation + engine::Time::DeltaTime() * c->rpm() * 360 / 60, 360);
  if (engine::GameObject* model = w.wheel.Get()) model->transform().SetLocalRotation(math::Euler(w.rotation, 0, 0));

  engine::WheelHit hit;
  // During a wheelie the front wheel counts as off the ground even if its collider still reports a
  // hit.
  if (c->GetGroundHit(hit) && (rear || Wheelie == 0)) {
    Dust(w, rear, hit);
    if (engine::GameObject* axle = w.axle.Get()) {
      // How far the suspension hangs out: a collider 0.4 above the contact with radius 0.3 gives
      // 0.1, so the axle sits 0.1 below its start, within Distance either way.
      const float height = math::Dot(c->transform().Position() - hit.point, transform().Up()) - bikeWheels.setting.Radius;
      const float d = bikeWheels.setting.Distance;
      Vec3 p = axle->transform().LocalPosition();
      p.y = std::clamp(w.startPos.y - height, w.startPos.y - d, w.startPos.y + d);
      axle->transform().SetLocalPosition(p);
    }
    if (engine::Rigidbody* body = rigid_.Get()) body->angularDrag = crash ? 0.f : 10.f;
    grounded = true;
    if (w.wheel)
      if (auto* marks = w.wheel->GetComponent<WheelSkidmarks>()) marks->SetEnabled(true);
  } else {
    NoContact(w);
  }
  return sample;
}

// Runs once per wheel, so powerShift normally changes twice a step. It refills at half the rate it
// drains, and once emptied it must climb past 20 before boost works again.
void BikeControl::Boost() {
  const float dt = engine::Time::DeltaTime();
  BikeAnimation* rider = PlayerOnMoto ? PlayerOnMoto->GetComponent<BikeAnimation>() : nullptr;
  if (shift && currentGear > 1 && speed > 30 && shiftReady_) {
    if (rider != nullptr) rider->DiffrenetWhlee(1, true);
    wheelieActive_ = true;
    powerShift = math::MoveTowards(powerShift, 0, dt * 10);
    if (powerShift <= 0) shiftReady_ = false;
    curTorque = powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
  } else {
    if (rider != nullptr) rider->DiffrenetWhlee(1, false);
    wheelieActive_ = false;
    if (powerShift > 20) shiftReady_ = true;
    powerShift = math::MoveTowards(powerShift, 100, dt * 5);
    curTorque = bikeSetting.bikePower;
  }
}

void BikeControl::Dust(WheelComponent& w, bool rear, const engine::WheelHit& hit) {
  engine::ParticleSystem* dust = w.dust.Get();
  // The effect is made on the wheel's first ground contact and then reused.
  if (dust == nullptr && bikeParticles.brakeParticlePerfab && w.wheel) {
    engine::GameObject* copy = engine::Instantiate(*bikeParticles.brakeParticlePerfab, w.wheel->transform().Position(),
                                                   transform().Rotation(), &transform());
    copy->SetName("WheelParticle");
    dust = copy->GetComponent<engine::ParticleSystem>();
    w.dust = dust;
  }
  if (dust == nullptr) return;
  bool surfaceDust = false;
  const std::string& tag = hit.collider ? hit.collider->gameObject().Tag() : std::string();
  // There is no early exit, so the last entry with a matching tag decides.
  for (const HitGround& ground : bikeSetting.hitGround) {
    if (ground.tag != tag) continue;
    dust->startColor = ground.brakeColor;
    surfaceDust = ground.grounded;
  }
  const bool slipping = std::fabs(hit.sidewaysSlip) > 0.6f;
  const float slideSpeed = (brake || slipping) ? speed : 0.f;
  bool on = false;
  if (surfaceDust && speed > 5 && !brake) {
    on = true;
  } else if (slideSpeed > 1 && (accel < 0 || ((brake || slipping) && rear))) {
    on = true;
  } else if (brake && motorRPM > 50 && rear) {
    on = true;
  }
  dust->emission.enabled = on;
}

void BikeControl::NoContact(WheelComponent& w) {
  grounded = false;
  if (w.wheel)
    if (auto* marks = w.wheel->GetComponent<WheelSkidmarks>()) marks->SetEnabled(false);
  if (engine::ParticleSystem* dust = w.dust.Get()) dust->emission.enabled = false;
  if (engine::GameObject* axle = w.axle.Get()) {
    Vec3 p = axle->transform().LocalPosition();
    // With nothing under it, the wheel hangs at full suspension travel.
    p.y = w.startPos.y - bikeWheels.setting.Distance;
    axle->transform().SetLocalPosition(p);
  }
}

void BikeControl::DriveTorque(WheelComponent& w) {
  engine::WheelCollider* c = w.collider.Get();
  const float rpm = c->rpm();
  const auto& gears = bikeSetting.gears;
  // Drive is cut once the wheel turns faster than wantedRPM_, which makes the throttle set a
  // speed.
  if (std::fabs(rpm) > std::fabs(wantedRPM_) || brake || accel == 0 || NeutralGear || gears.empty()) {
    motorTorque_ = 0;
  } else if ((currentGear > 0 && speed < bikeSetting.LimitForwardSpeed) ||
             (currentGear == 0 && speed < bikeSetting.LimitBackwardSpeed)) {
    const float ratio = gears[std::clamp(currentGear, 0, static_cast<int>(gears.size()) - 1)];
    // Carrying over 0.9 of the last value builds torque up to ten times the first term: ratio 9 ×
    // 120 at efficiency 1 adds 1080 a step and nears 10800.
    motorTorque_ = ratio * curTorque * Efficiency(motorRPM) + 0.9f * motorTorque_;
  } else {
    motorTorque_ = 0;
    // Replaces the brake torque StepWheel set, to hold the bike at its speed limit.
    c->brakeTorque = 2000;
  }
  c->motorTorque = motorTorque_;
}

void BikeControl::EngineSound() {
  const BikeSetting& s = bikeSetting;
  // Idle rpm gives 1.2 and shiftUpRPM gives 2.2, so the two settings must differ. With 700 and
  // 4000, pitch reaches 1 only at about 40 rpm or less.
  pitch_ = std::clamp((motorRPM - s.idleRPM) / (s.shiftUpRPM - s.idleRPM) + 1.2f, 1.f, 10.f);
  shiftDelay_ = math::MoveTowards(shiftDelay_, 0, 0.1f);
  engine::AudioSource* idle = bikeSounds.IdleEngine.Get();
  engine::AudioSource* low = bikeSounds.LowEngine.Get();
  engine::AudioSource* high = bikeSounds.HighEngine.Get();
  const auto toward = [](engine::AudioSource* source, float target, float share) {
    if (source != nullptr) source->SetVolume(source->volume() + (target - source->volume()) * share);
  };
  if (pitch_ != 1 && currentGear != 0) {
    toward(idle, effectVolume_ - pitch_, 0.1f);
    // The high sound waits until shiftDelay_ has run down; until then the low one plays.
    if ((pitch_ > lastPitch_ || accel > 0) && shiftDelay_ == 0) {
      toward(low, 0, 0.2f);
      toward(high, effectVolume_, 0.2f);
    } else {
      toward(low, effectVolume_, 0.2f);
      toward(high, 0, 0.2f);
    }
    if (low != nullptr) low->pitch = pitch_;
    if (high != nullptr) high->pitch = pitch_;
    lastPitch_ = pitch_;
  } else {
    toward(idle, effectVolume_, 0.1f);
    toward(low, effectVolume_, 0.1f);
    toward(high, 0, 0.1f);
  }
}

}  // namespace game

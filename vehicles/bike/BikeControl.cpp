/*
 * Builds the bike's wheels and runs its gears, lights, steering, lean and wheelie. Awake must come
 * first: it makes the two wheel colliders and records the handlebar's rest rotation that Update
 * builds on. The gear is currentGear together with NeutralGear, and both shift methods share one
 * time lock. Enabling readies the bike for riding, and disabling clears the inputs and parks it.
 * The static functions at the top are plain arithmetic without state.
 */
#include "vehicles/bike/BikeControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "shell/save/DATA.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

namespace {
// One factor per kEfficiencyStep of engine speed, peaking at 1.0 in entries 7 and 8.
constexpr float kEfficiency[BikeControl::kEfficiencyEntries] = {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 1.0f,
                                                                  1.0f, 0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                                                  0.36f, 0.33f, 0.3f, 0.2f, 0.1f, 0.05f};
}  // namespace

float BikeControl::Efficiency(float rpm) {
  // An engine speed of 7.5 steps floors to entry 7. Negative speeds use the first entry, and those
  // past the table the last, so the index stays in range.
  const int index = std::clamp(static_cast<int>(std::floor(rpm / kEfficiencyStep)), 0, kEfficiencyEntries - 1);
  return kEfficiency[index];
}

float BikeControl::SteerAngle(float steerInput, float maxSteer, float bikeSpeed, float maxSteerAngle) {
  // The faster the bike, the smaller the angle: input 1, maxSteer 30, speed 60 and maxSteerAngle
  // 15 give 30 / 4 = 7.5. std::clamp needs maxSteerAngle to be at least 1.
  return steerInput * maxSteer / std::clamp(bikeSpeed / maxSteerAngle, 1.f, maxSteerAngle);
}

float BikeControl::LeanTarget(float smoothedSteer, float maxTurn, float bikeSpeed) {
  // Lean grows with speed up to 100: at 50 the bike leans half as far for the same steering.
  return smoothedSteer * maxTurn * math::Clamp01(bikeSpeed / 100);
}

int BikeControl::AutoShift(int gear, float throttle, float bikeSpeed, float rpm, bool braking, float shiftUpRPM,
                           float shiftDownRPM) {
  // Returns the step to add to the gear. Leaving and entering reverse come first, since they
  // depend on throttle and near standstill rather than on engine speed.
  if (gear == 0 && throttle > 0 && bikeSpeed < 5) return 1;
  if (gear == 1 && throttle < 0 && bikeSpeed < 1) return -1;
  if (rpm > shiftUpRPM && throttle > 0 && bikeSpeed > 10 && !braking) return 1;
  // Requiring gear 2 or more keeps low engine speed from dropping the bike out of first into
  // reverse.
  if (rpm < shiftDownRPM && gear >= 2) return -1;
  return 0;
}

void BikeControl::Awake() {
  effectVolume_ = DATA::GetFloat("EffectVol");
  powerShift = 100000000;
  // ShiftDown lets gear 0 through when NeutralGear is set, so an automatic that kept the flag
  // could step down to -1.
  if (bikeSetting.automaticGear) NeutralGear = false;
  rigid_ = GetComponent<engine::Rigidbody>();
  const Wheels& w = bikeWheels.wheels;
  MakeWheel(wheels_[0], w.wheelFront.Get(), w.AxleFront.Get(), false);
  MakeWheel(wheels_[1], w.wheelBack.Get(), w.AxleBack.Get(), true);
  if (engine::GameObject* bar = bikeSetting.bikeSteer.Get()) steerBaseRotation_ = bar->transform().LocalRotation();
  // A parked bike is inert until someone gets on; one boarded sooner keeps running.
  Invoke("Park", kParkSeconds, [this] {
    if (!boarded_) SetEnabled(false);
  });
}

void BikeControl::MakeWheel(WheelComponent& w, engine::GameObject* wheel, engine::GameObject* axle, bool drive) {
  w.wheel = wheel;
  w.axle = axle;
  w.drive = drive;
  w.maxSteer = drive ? 0 : bikeSetting.maxSteerAngle;
  if (axle != nullptr) w.startPos = axle->transform().LocalPosition();
  // Without a wheel model no collider is made; the loop in OnDisable allows for the empty
  // reference.
  if (wheel == nullptr) return;
  engine::GameObject* holder = engine::GameObject::Create(wheel->Name() + "WheelCollider");
  engine::Transform& t = holder->transform();
  t.SetParent(&transform(), false);
  t.SetPosition(wheel->transform().Position());
  // Takes the bike's rotation, not the model's, so a wheel model built at an angle does not skew
  // the collider.
  t.SetRotation(transform().Rotation());
  Vec3 local = t.LocalPosition();
  // Both colliders sit on the bike's centre line, even where a model is off to one side.
  local.x = 0;
  t.SetLocalPosition(local);
  auto* c = holder->AddComponent<engine::WheelCollider>();
  const WheelSetting& s = bikeWheels.setting;
  // The collider's centre is the top of its travel: half the travel above the wheel.
  c->center = Vec3(0, s.Distance * 0.5f, 0);
  c->suspensionDistance = s.Distance;
  c->suspensionSpring.spring = bikeSetting.springs;
  c->suspensionSpring.damper = bikeSetting.dampers;
  c->radius = s.Radius;
  c->mass = s.Weight;
  c->forwardFriction = {0.4f, 1.f, 0.8f, 0.5f, bikeSetting.stiffness};
  c->sidewaysFriction = {0.2f, 1.f, 0.5f, 0.75f, bikeSetting.stiffness};
  w.collider = c;
}

void BikeControl::OnEnable() {
  ShowFirstBrakeLight(true);
  if (bikeSounds.IdleEngine) SetSoundsEnabled(true);
  // Ridden, only roll is frozen, as Update sets it by hand. OnDisable freezes pitch as well.
  if (engine::Rigidbody* body = rigid_.Get()) body->constraints = engine::FreezeRotationZ;
}

// Parked, the motor lets go and the brake holds, and the bike rests on its stand.
void BikeControl::OnDisable() {
  ShowFirstBrakeLight(false);
  if (engine::GameObject* body = bikeSetting.MainBody.Get()) body->transform().SetLocalRotation(math::Identity());
  Wheelie = 0;
  SetSoundsEnabled(false);
  for (WheelComponent& w : wheels_) {
    if (engine::WheelCollider* c = w.collider.Get()) {
      // The colliders are on child objects and keep their last torque once Update stops, so it has
      // to be cleared here.
      c->motorTorque = 0;
      c->brakeTorque = 3000;
    }
  }
  motorTorque_ = 0;
  // The rider's screen hides with the ride; its buttons cannot let go of what they held, so
  // the next rider must not find the throttle or the brakes still on.
  accelFwd = accelBack = steerAmount = 0;
  brake = shift = false;
  if (engine::Rigidbody* body = rigid_.Get()) body->constraints = engine::FreezeRotationX | engine::FreezeRotationZ;
}

void BikeControl::ShowFirstBrakeLight(bool on) {
  if (bikeLights.brakeLights.empty()) return;
  if (engine::Light* light = bikeLights.brakeLights.front().Get()) light->gameObject().SetActive(on);
}

void BikeControl::SetSoundsEnabled(bool on) {
  for (const auto* s : {&bikeSounds.IdleEngine, &bikeSounds.LowEngine, &bikeSounds.HighEngine})
    if (engine::AudioSource* source = s->Get()) source->SetEnabled(on);
}

void BikeControl::ShiftUp() {
  const double now = engine::Time::TimeSinceLevelLoad();
  // The cast to int comes before the subtraction: an empty gear list gives -1 and returns, where
  // an unsigned size would wrap to a huge number.
  if (now < shiftTime_ || currentGear >= static_cast<int>(bikeSetting.gears.size()) - 1) return;
  if (bikeSetting.automaticGear || currentGear != 0) {
    ++currentGear;
  } else if (NeutralGear) {
    currentGear = 1;
    NeutralGear = false;
  } else {
    NeutralGear = true;
  }
  // Blocks shifts both up and down for a second, whereas a shift down blocks them for only 0.1 s.
  shiftTime_ = now + 1;
  shiftDelay_ = 1;
}

void BikeControl::ShiftDown() {
  const double now = engine::Time::TimeSinceLevelLoad();
  if (now < shiftTime_ || (currentGear <= 0 && !NeutralGear)) return;
  if (bikeSetting.automaticGear) {
    --currentGear;
  } else if (currentGear == 0) {
    NeutralGear = false;
  } else if (currentGear == 1) {
    currentGear = 0;
    NeutralGear = true;
  } else {
    --currentGear;
  }
  shiftDelay_ = 2;
  shiftTime_ = now + 0.1;
}

void BikeControl::RestBike() {
  engine::Rigidbody* body = rigid_.Get();
  // Refused while grounded or at speed 5 and above, so a bike being ridden is not thrown upwards.
  if (body == nullptr || speed >= 5 || grounded) return;
  body->AddForce(Vec3(0, 1, 0) * kRestForce);
  transform().SetRotation(math::Euler(0, transform().EulerAngles().y, 0));
}

void BikeControl::OnOrOffheadLight() {
  engine::Projector* light = HeadLightMotor.Get();
  if (light == nullptr) return;
  const bool night =
      DATA::GetBool("IsNight") && engine::Runtime::Current().Scenes().ActiveSceneName() == "City_v2";
  // Range and brightness are set at every press, so a change between day and night shows only
  // after the next one.
  light->farClipPlane = night ? 100.f : 20.f;
  if (light->material) light->material->SetFloat("_IntenceVal", night ? 20.f : 1.f);
  HeadLightOn = !HeadLightOn;
  light->gameObject().SetActive(HeadLightOn);
}

void BikeControl::Update() {
  const float dt = engine::Time::DeltaTime();
  if (!bikeSetting.automaticGear && activeControl) {
    if (engine::Input::GetKeyDown(engine::KeyCode::PageUp)) ShiftUp();
    if (engine::Input::GetKeyDown(engine::KeyCode::PageDown)) ShiftDown();
  }
  // The factor is capped at 1 so that a long frame cannot overshoot; at 0.02 s a fifth of the gap
  // closes. The lean below follows this smoothed value and so lags a little more.
  steer2 = math::LerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, math::Clamp01(10 * dt));
  leanAngle = math::LerpAngle(leanAngle, LeanTarget(steer2, bikeSetting.maxTurn, speed), math::Clamp01(5 * dt));
  if (engine::GameObject* bar = bikeSetting.bikeSteer.Get()) {
    const float angle = FrontCollider() ? FrontCollider()->steerAngle : 0.f;
    bar->transform().SetLocalRotation(steerBaseRotation_ * math::Euler(0, angle, 0));
  }
  engine::GameObject* body = bikeSetting.MainBody.Get();
  if (crash) {
    // After a crash only the body model is straightened; the bike's own rotation is left to the
    // physics.
    if (body != nullptr) body->transform().SetLocalRotation(math::Identity());
    Wheelie = 0;
  } else {
    const float z = transform().LocalEulerAngles().z;
    // Angles run from 0 to 360, so between 90 and 270 the bike is upside down and is settled at
    // 180 instead of 0.
    flipAngle_ = (z > 90 && z < 270) ? 180.f : 0.f;
    Wheelie = std::clamp(Wheelie, 0.f, bikeSetting.maxWheelie);
    if (wheelieActive_) {
      // The front rises more slowly at speed: at 100 half of speedWheelie per second, at 25
      // double. The floor of 0.01 prevents a division by zero at standstill.
      Wheelie += bikeSetting.speedWheelie * dt / std::max(speed / 50, 0.01f);
    } else {
      // Falls at 2.6 times speedWheelie: with 30, that is 78 degrees a second.
      Wheelie = math::MoveTowards(Wheelie, 0, bikeSetting.speedWheelie * 2 * dt * 1.3f);
    }
    const engine::Quat bodyRotation = math::Euler(-Wheelie, 0, leanAngle + flipAngle_ - z);
    // Takes the roll out of the bike: z 10 turns it by -10 to 0, and z 170 by +10 to 180. Body and
    // bike must use the same z, read before this line changes it.
    transform().SetRotation(transform().Rotation() * math::Euler(0, 0, flipAngle_ - z));
    if (body != nullptr) body->transform().SetLocalRotation(bodyRotation);
  }
  if (engine::GameObject* button = MotoExitButton.Get()) {
    const bool shown = speed < kExitButtonSpeed;
    // Switched only when the state differs, not on every frame.
    if (button->ActiveSelf() != shown) button->SetActive(shown);
  }
}

}  // namespace game

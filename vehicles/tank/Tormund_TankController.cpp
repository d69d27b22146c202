/*
 * Turns player or outside input into wheel torques on the physics step, and into sound and track
 * motion on the frame. FixedUpdate runs Inputs, then DriveStep, which derives speed, direction and
 * engine RPM and sends motor and brake torque to both wheel lists; it then stores the mean wheel
 * speeds for the next DriveStep. Update reads the toggle keys and works from the state the physics
 * step left. Awake fills the wheel lists and creates the sounds that the other methods act on.
 */
#include "vehicles/tank/Tormund_TankController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "shell/save/DATA.h"
#include "vehicles/tank/Tormund_CreateAudioSource.h"
#include "vehicles/tank/Tormund_Settings.h"
#include "vehicles/tank/Tormund_UIMobileButtons.h"
#include "vehicles/tank/Tormund_WheelCollider.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

// Start and OnEnable both raise it, so a listener can be given the same tank more than once.
engine::Event<Tormund_TankController*> Tormund_TankController::OnTormundSpawned;

namespace {
constexpr float kStartSeconds = 1.f;        // from the key to a running engine
constexpr float kReverseArmSeconds = 0.5f;  // brake held at a crawl before reverse
constexpr float kResetSeconds = 3.f;        // on its side before it is set upright
constexpr float kResetLift = 3.f;           // m
constexpr float kCrawl = 5.f;               // km/h
}  // namespace

void Tormund_TankController::Fields(engine::FieldVisitor& v) {
  FIELD(v, canControl);
  FIELD(v, externalController);
  FIELD(v, uselessGearTransform_L);
  FIELD(v, uselessGearTransform_R);
  FIELD(v, trackBoneTransform_L);
  FIELD(v, trackBoneTransform_R);
  FIELD(v, leftTrackMesh);
  FIELD(v, rightTrackMesh);
  FIELD(v, trackScrollSpeedMultiplier);
  FIELD(v, COM);
  FIELD(v, engineTorqueCurve);
  FIELD(v, engineTorque);
  FIELD(v, brakeTorque);
  FIELD(v, minEngineRPM);
  FIELD(v, maxEngineRPM);
  FIELD(v, maxSpeed);
  FIELD(v, steerTorque);
  FIELD(v, engineStartUpAudioClip);
  FIELD(v, engineIdleAudioClip);
  FIELD(v, engineRunningAudioClip);
  FIELD(v, brakeClip);
  FIELD(v, minEngineSoundPitch);
  FIELD(v, maxEngineSoundPitch);
  FIELD(v, minEngineSoundVolume);
  FIELD(v, maxBrakeSoundVolume);
  FIELD(v, headLightsOn);
}

// In reverse the two inputs swap roles: with gasInput -0.8 and brakeInput 0.8, direction 1 yields
// no gas and 0.8 brake, while direction -1 yields 0.8 gas and no brake. DriveStep sets fuelInput
// to 0 or 1, so the threshold cuts the gas while the engine is off.
float Tormund_TankController::effectiveGas() const {
  if (fuelInput <= 0.25f) return 0;
  return math::Clamp01(direction == 1 ? gasInput : brakeInput);
}

// Unlike the gas this does not depend on fuelInput, so the brakes work with the engine off.
float Tormund_TankController::effectiveBrake() const { return math::Clamp01(direction == 1 ? brakeInput : gasInput); }

// Full gas forward with steer 0.5 gives 1.5, held to 1, on the left and 0.5 on the right; no gas
// with steer 1 gives 1 and -1, a turn on the spot. The direction flips only the gas part, so
// steering turns the hull the same way in reverse.
float Tormund_TankController::SideDrive(float gas, int dir, float steer, bool left) {
  const float drive = gas * static_cast<float>(dir);
  return math::Clamp(left ? steer + drive : drive - steer, -1.f, 1.f);
}

// Six wheels give index 3, five give index 2.
Tormund_WheelCollider* Tormund_TankController::Middle(const WheelList& side) {
  return side.empty() ? nullptr : side[side.size() / 2].Get();
}

void Tormund_TankController::Awake() {
  CollectWheelColliders();
  CreateEngineSounds();
  const Tormund_Settings& settings = Tormund_Settings::Instance();
  if (settings.overrideFixedTimeStep) engine::Time::SetFixedDeltaTime(settings.fixedTimeStep);
  rigid_ = GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = rigid_.Get()) {
    body->maxAngularVelocity = settings.maxAngularVelocity;
    // The marker's local position is stretched by the tank's own scale: y 0.5 on a tank scaled by
    // 2 sets y 1. This fits a marker that is a direct child of the tank.
    if (COM) body->SetCenterOfMass(math::Scale(COM->transform().LocalPosition(), transform().LocalScale()));
  }
  // Recorded so that FixedUpdate keeps the authored torque curve until maxSpeed is changed.
  orgMaxSpeed_ = maxSpeed;
  if (settings.runEngineOnCreation) StartEngine();
}

// A wheel exactly on the centre line, x = 0, counts as left. The order in which wheels are found
// is kept within a side and so decides which one Middle() returns.
void Tormund_TankController::CollectWheelColliders() {
  for (Tormund_WheelCollider* wheel : GetComponentsInChildren<Tormund_WheelCollider>(true)) {
    all_.emplace_back(wheel);
    // The side is read in the hull's own frame, whatever objects lie between.
    const float x = transform().InverseTransformPoint(wheel->transform().Position()).x;
    (x <= 0 ? left_ : right_).emplace_back(wheel);
  }
  if (left_.empty() || right_.empty()) {
    engine::Log::Error(engine::Str("Tank ", gameObject().Name(),
                                   " lacks road wheels on a side; that side is neither driven nor animated"));
  }
}

void Tormund_TankController::CreateEngineSounds() {
  engineIdleSound_ = Tormund_CreateAudioSource::NewAudioSource(gameObject(), "engineIdleAudio", 5, 50, 0,
                                                               engineIdleAudioClip, true, true, false);
  engineRunningSound_ = Tormund_CreateAudioSource::NewAudioSource(gameObject(), "engineRunningAudio", 5, 50, 0,
                                                                  engineRunningAudioClip, true, true, false);
  brakeSound_ = Tormund_CreateAudioSource::NewAudioSource(gameObject(), "Brake Sound AudioSource", 5, 50, 0, brakeClip,
                                                          true, true, false);
}

void Tormund_TankController::Start() {
  // The saved volume is read once here and then limits or scales the sounds on each frame.
  effectVolume_ = DATA::GetFloat("EffectVol");
  OnTormundSpawned.Invoke(this);
}

void Tormund_TankController::OnEnable() {
  for (auto* sound : {&engineIdleSound_, &engineRunningSound_, &brakeSound_}) {
    if (engine::AudioSource* s = sound->Get()) s->SetEnabled(true);
  }
  OnTormundSpawned.Invoke(this);
  for (const auto& wheel : all_) {
    if (Tormund_WheelCollider* w = wheel.Get()) w->SetEnabled(true);
  }
  ShowTrackBones(true);
}

void Tormund_TankController::OnDisable() {
  for (auto* sound : {&engineIdleSound_, &engineRunningSound_, &brakeSound_}) {
    if (engine::AudioSource* s = sound->Get()) s->SetEnabled(false);
  }
  // Left alone, the tank holds still: no motor, brakes on.
  for (const auto& wheel : all_) {
    Tormund_WheelCollider* w = wheel.Get();
    if (w == nullptr) continue;
    w->ApplyMotorTorque(0);
    w->ApplyBrakeTorque(brakeTorque);
    w->SetEnabled(false);
  }
  ShowTrackBones(false);
}

void Tormund_TankController::ShowTrackBones(bool shown) {
  for (const auto* side : {&trackBoneTransform_L, &trackBoneTransform_R}) {
    for (const auto& bone : *side) {
      if (engine::GameObject* b = bone.Get()) b->SetActive(shown);
    }
  }
}

void Tormund_TankController::StartEngine() {
  // A start already under way is not begun again.
  if (engineRunning || engineStarting) return;
  starting_ = StartCoroutine(StartEngineDelayed());
}

void Tormund_TankController::KillEngine() {
  engineRunning = false;
  // A stop during the start is not undone when the start would have finished.
  if (engineStarting) {
    StopCoroutine(starting_);
    engineStarting = false;
  }
}

// The engine counts as running after one second, but engineStarting stays set for a second more.
// StartEngine does nothing during the whole of that time, while KillEngine can cancel the routine
// in either half.
engine::Routine Tormund_TankController::StartEngineDelayed() {
  engineRunning = false;
  engineStarting = true;
  Tormund_CreateAudioSource::NewAudioSource(gameObject(), "Engine Start AudioSource", 5, 50, 1, engineStartUpAudioClip,
                                            false, true, true);
  co_await engine::WaitSeconds(kStartSeconds);
  engineRunning = true;
  co_await engine::WaitSeconds(kStartSeconds);
  engineStarting = false;
}

// Storing orgMaxSpeed_ marks the curve as current; without it FixedUpdate would rebuild the curve
// on each step after a change. With maxSpeed 60 the share at 30 km/h is 0.5.
void Tormund_TankController::EngineCurveInit() {
  engineTorqueCurve = engine::AnimationCurve::Linear(0, 1, maxSpeed, 0);
  orgMaxSpeed_ = maxSpeed;
}

void Tormund_TankController::FixedUpdate() {
  Inputs();
  DriveStep();
  // Checked after DriveStep, so a new maxSpeed shapes the torque curve from the next step on.
  if (orgMaxSpeed_ != maxSpeed) EngineCurveInit();
  // Wheels that are gone are left out of both sum and count, and a side without any reads 0
  // instead of dividing by zero. Despite their names, the two averages hold speeds from
  // wheelRPMToSpeed().
  const auto mean = [](const WheelList& side) {
    float sum = 0;
    int count = 0;
    for (const auto& wheel : side) {
      if (const Tormund_WheelCollider* w = wheel.Get()) {
        sum += w->wheelRPMToSpeed();
        ++count;
      }
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.f;
  };
  averageRPM_L_ = mean(left_);
  averageRPM_R_ = mean(right_);
}

// Zeroing comes before the choice of controller, so it also holds a tank under Custom control.
// With canControl set, Custom leaves the three inputs as other code wrote them.
void Tormund_TankController::Inputs() {
  if (!canControl) {
    gasInput = brakeInput = steerInput = 0;
    return;
  }
  const Tormund_Settings& settings = Tormund_Settings::Instance();
  switch (settings.controllerType) {
    case Tormund_Settings::ControllerType::Keyboard:
      gasInput = engine::Input::GetAxis(settings.gasInput);
      steerInput = engine::Input::GetAxis(settings.steerInput);
      // An axis value of -0.6 leaves gasInput at -0.6 and makes brakeInput 0.6. The gas keeps its
      // sign because DriveStep needs a negative value to choose reverse.
      brakeInput = math::Clamp01(-gasInput);
      break;
    case Tormund_Settings::ControllerType::Mobile:
      if (const Tormund_UIMobileButtons* buttons = Tormund_UIMobileButtons::Instance()) {
        const MobileInputValues values = buttons->GetValues();
        gasInput = values.gas;
        steerInput = values.steer;
        brakeInput = values.gas > 0 ? 0.f : std::min(-values.gas, 1.f);
      }
      break;
    case Tormund_Settings::ControllerType::Custom:
      break;
  }
}

// Toggles are read once per frame: a physics step would see one press twice, or not at all.
void Tormund_TankController::Keys() {
  const Tormund_Settings& settings = Tormund_Settings::Instance();
  if (!canControl || settings.controllerType != Tormund_Settings::ControllerType::Keyboard) return;
  if (engine::Input::GetKeyDown(settings.headlightsKB)) headLightsOn = !headLightsOn;
  // In the first second of a start engineRunning is still false, so a press asks for another
  // start, which StartEngine ignores. After that a press stops the engine.
  if (engine::Input::GetKeyDown(settings.startEngineKB)) SetEngine(!engineRunning);
}

void Tormund_TankController::DriveStep() {
  engine::Rigidbody* body = rigid_.Get();
  if (body == nullptr) return;
  const float dt = engine::Time::DeltaTime();
  speed = math::Magnitude(body->Velocity()) * 3.6f;
  fuelInput = engineRunning ? 1.f : 0.f;

  // The share of top speed comes from the last step's wheel speeds, averaged with their signs, so
  // a turn on the spot with the sides running opposite ways reads near 0.
  const float f = maxSpeed > 0 ? math::Clamp01(std::abs(averageRPM_L_ + averageRPM_R_) * 0.5f / maxSpeed) : 0.f;
  // At half of maxSpeed and full input the defaults give 600 + 600 + 2200 = 3400 RPM. At top speed
  // 5600 is held to 5000, and without input the lower bound keeps 600.
  const float target = math::Clamp((minEngineRPM + (minEngineRPM + (maxEngineRPM - minEngineRPM) * f)) *
                                       math::Clamp01(effectiveGas() + std::abs(steerInput)),
                                   minEngineRPM, maxEngineRPM);
  // With fuelInput 0 the goal is 0, so a stopped engine winds down gradually. A step of 0.02 s
  // closes 4 % of the gap, which also softens the random waver of up to 50 RPM.
  engineRPM = math::Lerp(engineRPM, fuelInput * (target + engine::Random::Range(-50.f, 50.f)), math::Clamp01(2 * dt));

  const float forward = transform().InverseTransformDirection(body->Velocity()).z;  // m/s
  // canGoReverse still holds the last step's verdict here. Pulling back while rolling forward at 1
  // m/s or more keeps direction at 1 and therefore brakes.
  direction = gasInput < 0 && forward < 1 && canGoReverse ? -1 : 1;
  // Arming takes about 25 steps of 0.02 s. When reversing faster than a crawl, forward is negative
  // and neither branch runs, so reverse stays armed.
  if (brakeInput > 0.1f && speed < kCrawl) {
    reverseDelay_ += dt;
  } else if (brakeInput > 0 && forward > 1) {
    reverseDelay_ = 0;
  }
  canGoReverse = reverseDelay_ >= kReverseArmSeconds;

  // With the curve from EngineCurveInit and maxSpeed 60, a speed of 45 km/h gives a share of 0.25,
  // so full gas asks 3750 N·m of each wheel. The torque is not divided by the number of wheels.
  const float share = engineTorqueCurve.Evaluate(speed) * fuelInput;
  const float gas = effectiveGas(), brake = brakeTorque * effectiveBrake();
  for (const bool left : {true, false}) {
    const float motor = engineTorque * SideDrive(gas, direction, steerInput, left) * share;
    for (const auto& wheel : left ? left_ : right_) {
      if (Tormund_WheelCollider* w = wheel.Get()) {
        w->ApplyMotorTorque(motor);
        w->ApplyBrakeTorque(brake);
      }
    }
  }

  const auto grounded = [](const Tormund_WheelCollider* w) {
    return w != nullptr && w->wheelCollider() != nullptr && w->wheelCollider()->isGrounded();
  };
  // The extra yaw needs the middle wheel of at least one side on the ground and adds nothing once
  // the hull turns at 1 rad/s. Being an acceleration, it acts alike whatever the hull's mass.
  const float yawRate = transform().InverseTransformDirection(body->AngularVelocity()).y;
  if ((grounded(Middle(left_)) || grounded(Middle(right_))) && std::abs(yawRate) < 1) {
    body->AddRelativeTorque(Vec3(0, steerInput * steerTorque * fuelInput, 0), engine::ForceMode::Acceleration);
  }
}

void Tormund_TankController::Update() {
  Keys();
  ScrollTracks();
  AnimateIdlerGears();
  Sounds();
  Reset();
}

// Both meshes must be set or neither track scrolls. A wheel rotation of 500 degrees at multiplier
// 1 shifts the texture by 0.5, and both maps get the same offset so that bumps and colours stay
// aligned.
void Tormund_TankController::ScrollTracks() {
  if (!leftTrackMesh || !rightTrackMesh) return;
  for (const bool left : {true, false}) {
    const Tormund_WheelCollider* wheel = Middle(left ? left_ : right_);
    engine::Material* material = (left ? leftTrackMesh : rightTrackMesh)->material();
    if (wheel == nullptr || material == nullptr) continue;
    const engine::Vec2 offset(wheel->wheelRotation() / 1000 * trackScrollSpeedMultiplier, 0);
    material->SetTextureOffset("_MainTex", offset);
    material->SetTextureOffset("_BumpMap", offset);
  }
}

void Tormund_TankController::AnimateIdlerGears() {
  for (const bool left : {false, true}) {
    const Tormund_WheelCollider* wheel = Middle(left ? left_ : right_);
    if (wheel == nullptr) continue;
    // The rolling angle is multiplied on the right so that it turns about the wheel's own x axis;
    // the other order would turn about the world's.
    const engine::Quat turned = wheel->transform().Rotation() * math::Euler(wheel->wheelRotation(), 0, 0);
    for (const auto& gear : left ? uselessGearTransform_L : uselessGearTransform_R) {
      if (engine::GameObject* g = gear.Get()) g->transform().SetRotation(turned);
    }
  }
}

void Tormund_TankController::Sounds() {
  // The share of the gap closed per frame: 0.2 for a frame of 0.02 s, and at most 1, so a long
  // frame lands on the goal without passing it.
  const float k = math::Clamp01(10 * engine::Time::DeltaTime());
  // With the defaults 2500 RPM gives 0.5 + 0.65 × 0.5 = 0.825. With the engine off both loops ease
  // towards pitch 0.
  const float pitch = engineRunning
                          ? minEngineSoundPitch + (maxEngineSoundPitch - minEngineSoundPitch) *
                                                      math::Clamp01(engineRPM / maxEngineRPM)
                          : 0.f;
  const float gas = effectiveGas();
  if (engine::AudioSource* running = engineRunningSound_.Get(); running != nullptr && engineRunningAudioClip) {
    running->SetVolume(math::Lerp(running->volume(),
                                  std::min(math::Clamp01(gas + std::abs(steerInput * 0.5f)), effectVolume_), k));
    running->pitch = math::Lerp(running->pitch, pitch, k);
  }
  if (engine::AudioSource* idle = engineIdleSound_.Get(); idle != nullptr && engineIdleAudioClip) {
    idle->SetVolume(math::Lerp(idle->volume(), math::Clamp(gas + 1, minEngineSoundVolume, effectVolume_), k));
    idle->pitch = math::Lerp(idle->pitch, pitch, k);
  }
  // The third left wheel tells whether the tracks still turn; a shorter side uses its last.
  const Tormund_WheelCollider* wheel = left_.empty() ? nullptr : left_[std::min<size_t>(2, left_.size() - 1)].Get();
  engine::AudioSource* brake = brakeSound_.Get();
  if (brake != nullptr && wheel != nullptr && wheel->wheelCollider() != nullptr) {
    brake->SetVolume(maxBrakeSoundVolume * math::Clamp01(math::Clamp01(brakeInput) * effectVolume_ *
                                                         math::Clamp01(wheel->wheelCollider()->rpm() / 50)));
  }
}

void Tormund_TankController::Reset() {
  engine::Rigidbody* body = rigid_.Get();
  if (body == nullptr) return;
  const float roll = transform().EulerAngles().z;
  // The angle is taken as 0 to 360, so this range means a roll of more than 60 degrees to either
  // side; 350 is a tilt of 10 degrees and no fall.
  const bool fallen = speed < kCrawl && !body->isKinematic && roll > 60 && roll < 300;
  // Only one unbroken spell on its side counts: brief tilts do not add up.
  if (!Tormund_Settings::Instance().autoReset || !fallen) {
    resetTime_ = 0;
    return;
  }
  resetTime_ += engine::Time::DeltaTime();
  if (resetTime_ <= kResetSeconds) return;
  // The heading is kept while pitch and roll go to 0.
  transform().SetPositionAndRotation(transform().Position() + Vec3(0, kResetLift, 0),
                                     math::Euler(0, transform().EulerAngles().y, 0));
  resetTime_ = 0;
}

}  // namespace game

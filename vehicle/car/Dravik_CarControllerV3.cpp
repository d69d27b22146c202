/*
 * Turns driver input into the state of one car. Awake gathers the parts and applies settings and
 * saved choices, Update takes the input each frame, and FixedUpdate advances the engine, gears and
 * driving aids. The raw inputs are plain fields written by the keyboard reader or an outside
 * controller; the Effective methods turn them into pedal values, swapping gas and brake when an
 * automatic car reverses and holding the throttle at 0 during shifts, rev cuts or without fuel.
 * Awake has to come first, since the wheel list and rigid body used elsewhere are filled there.
 */
#include "vehicle/car/Dravik_CarControllerV3.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/CarKeyboardInput.h"
#include "vehicle/car/Dravik_Chassis.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

using engine::math::Clamp;
using engine::math::Clamp01;

// Static, so one subscription covers all cars; the argument tells which car it was.
engine::Event<Dravik_CarControllerV3*> Dravik_CarControllerV3::OnDravikPlayerSpawned;
engine::Event<Dravik_CarControllerV3*> Dravik_CarControllerV3::OnDravikPlayerDestroyed;
engine::Event<Dravik_CarControllerV3*, const engine::Collision&> Dravik_CarControllerV3::OnDravikPlayerCollision;

namespace {

// Saved 0..2 choice → strength; other values leave the field as it is.
void FromSavedChoice(std::string_view key, float& field) {
  static constexpr float kStrengths[] = {0.4f, 0.9f, 1.2f};
  const int choice = DATA::GetInt(key);
  // A saved 1 gives 0.9; the range check also guards the array index.
  if (choice >= 0 && choice <= 2) field = kStrengths[choice];
}

}  // namespace

void Dravik_CarControllerV3::Fields(engine::FieldVisitor& v) {
  FIELD(v, FrontLeftWheelTransform);
  FIELD(v, FrontRightWheelTransform);
  FIELD(v, RearLeftWheelTransform);
  FIELD(v, RearRightWheelTransform);
  FIELD(v, FrontLeftWheelCollider);
  FIELD(v, FrontRightWheelCollider);
  FIELD(v, RearLeftWheelCollider);
  FIELD(v, RearRightWheelCollider);
  FIELD(v, ExtraRearWheelsTransform);
  FIELD(v, ExtraRearWheelsCollider);
  FIELD(v, SteeringWheel);
  FIELD(v, COM);
  FIELD(v, chassis);
  FIELD(v, deformableMeshFilters);
  FIELD(v, damageFilter);
  FIELD(v, engineTorqueCurve);
  FIELD(v, engineStartClip);
  FIELD(v, engineClipHigh);
  FIELD(v, engineClipMed);
  FIELD(v, engineClipLow);
  FIELD(v, engineClipIdle);
  FIELD(v, engineClipHighOff);
  FIELD(v, engineClipMedOff);
  FIELD(v, engineClipLowOff);
  FIELD(v, externalController);
  FIELD(v, applyEngineTorqueToExtraRearWheelColliders);
  FIELD(v, steeringWheelRotateAround);
  FIELD(v, steeringWheelAngleMultiplier);
  FIELD(v, _wheelTypeChoise);
  FIELD(v, biasedWheelTorque);
  FIELD(v, canControl);
  FIELD(v, engineRunning);
  FIELD(v, engineTorque);
  FIELD(v, brakeTorque);
  FIELD(v, minEngineRPM);
  FIELD(v, maxEngineRPM);
  FIELD(v, engineInertia);
  FIELD(v, useRevLimiter);
  FIELD(v, useExhaustFlame);
  FIELD(v, useClutchMarginAtFirstGear);
  FIELD(v, steerAngle);
  FIELD(v, highspeedsteerAngle);
  FIELD(v, highspeedsteerAngleAtspeed);
  FIELD(v, antiRollFrontHorizontal);
  FIELD(v, antiRollRearHorizontal);
  FIELD(v, antiRollVertical);
  FIELD(v, maxspeed);
  FIELD(v, useFuelConsumption);
  FIELD(v, fuelTankCapacity);
  FIELD(v, fuelTank);
  FIELD(v, fuelConsumptionRate);
  FIELD(v, useEngineHeat);
  FIELD(v, engineHeat);
  FIELD(v, engineCoolingWaterThreshold);
  FIELD(v, engineHeatRate);
  FIELD(v, engineCoolRate);
  FIELD(v, totalGears);
  FIELD(v, gearShiftingDelay);
  FIELD(v, gearShiftingThreshold);
  FIELD(v, clutchInertia);
  FIELD(v, autoGenerateGearCurves);
  FIELD(v, autoGenerateTargetSpeedsForChangingGear);
  FIELD(v, targetSpeedForGear);
  FIELD(v, audioType);
  FIELD(v, autoCreateEngineOffSounds);
  FIELD(v, minEngineSoundPitch);
  FIELD(v, maxEngineSoundPitch);
  FIELD(v, minEngineSoundVolume);
  FIELD(v, maxEngineSoundVolume);
  FIELD(v, CarVolume);
  FIELD(v, chassisVerticalLean);
  FIELD(v, chassisHorizontalLean);
  FIELD(v, useDamage);
  FIELD(v, randomizeVertices);
  FIELD(v, damageRadius);
  FIELD(v, maximumDamage);
  FIELD(v, damageMultiplier);
  FIELD(v, maximumContactSparkle);
  FIELD(v, repairNow);
  FIELD(v, repaired);
  FIELD(v, ABS);
  FIELD(v, TCS);
  FIELD(v, ESP);
  FIELD(v, steeringHelper);
  FIELD(v, tractionHelper);
  FIELD(v, ABSThreshold);
  FIELD(v, TCSStrength);
  FIELD(v, ESPThreshold);
  FIELD(v, ESPStrength);
  FIELD(v, steerHelperLinearVelStrength);
  FIELD(v, steerHelperAngularVelStrength);
  FIELD(v, tractionHelperStrength);
  FIELD(v, applyCounterSteering);
  FIELD(v, counterSteeringFactor);
  FIELD(v, useNOS);
  FIELD(v, useTurbo);
  FIELD(v, steerAngleSensitivityAdjuster);
  FIELD(v, NoS);
}

Dravik_Settings* Dravik_CarControllerV3::SettingsAsset() const { return Dravik_Settings::Instance(); }

bool Dravik_CarControllerV3::runEngineOnCreation() const {
  const Dravik_Settings* s = SettingsAsset();
  // Missing settings read as false here, so callers need no null check of their own.
  return s != nullptr && s->runEngineOnCreation;
}

bool Dravik_CarControllerV3::autoReverse() const {
  const Dravik_Settings* s = SettingsAsset();
  return s != nullptr && s->autoReverse;
}

void Dravik_CarControllerV3::Awake() {
  // Sent by the enter/exit handling of the on-foot player.
  OnMessageOf<bool>("SetEngine", [this](bool on) { SetEngine(on); });
  // Both handlers are registered before the settings check, so they exist even on a car that is
  // then disabled.
  OnMessageOf<bool>("SetCanControl", [this](bool on) { SetCanControl(on); });
  const Dravik_Settings* settings = SettingsAsset();
  if (settings == nullptr) {
    engine::Log::Error(engine::Str("Car ", gameObject().Name(), " needs the vehicle settings and is disabled"));
    SetEnabled(false);
    return;
  }
  // Keeping the screen awake only matters on phones; the desktop never dims while playing.
  ApplyCitySettings();
  // Only the player's car follows the gearbox setting; other cars always shift by themselves.
  automaticGear = CompareTag("Player") ? settings->useAutomaticGear : true;
  if (CompareTag("Player")) playerCamera_ = Dravik_SceneManager::Instance()->activePlayerCamera;
  CarVolume = DATA::GetFloat(SavedKeys::kEffectVol);
  // The fixed step belongs to the engine's clock, not to this car, so it changes the pace of all
  // fixed updates.
  if (settings->overrideFixedTimeStep) engine::Time::SetFixedDeltaTime(settings->fixedTimeStep);

  rigid_ = GetComponent<engine::Rigidbody>();
  if (rigid_) rigid_->maxAngularVelocity = settings->maxAngularVelocity;

  allWheelColliders_.clear();
  // Passing true takes in wheels on inactive objects too.
  for (Dravik_WheelCollider* wheel : GetComponentsInChildren<Dravik_WheelCollider>(true)) {
    allWheelColliders_.emplace_back(wheel);
  }
  const auto giveModel = [](const engine::Ref<Dravik_WheelCollider>& wheel,
                            const engine::Ref<engine::GameObject>& model) {
    // Calipers read this link in their own Start to find the wheel they follow.
    if (wheel) wheel->wheelModel = model;
  };
  giveModel(FrontLeftWheelCollider, FrontLeftWheelTransform);
  giveModel(FrontRightWheelCollider, FrontRightWheelTransform);
  giveModel(RearLeftWheelCollider, RearLeftWheelTransform);
  giveModel(RearRightWheelCollider, RearRightWheelTransform);
  // Stops at the shorter list: four colliders with two models link only the first two pairs.
  for (size_t i = 0; i < ExtraRearWheelsCollider.size() && i < ExtraRearWheelsTransform.size(); ++i) {
    giveModel(ExtraRearWheelsCollider[i], ExtraRearWheelsTransform[i]);
  }
  orgSteerAngle_ = steerAngle;
  // A chassis that already carries the component keeps it, so the body never gets a second one
  // here.
  if (engine::GameObject* body = chassis.Get(); body != nullptr && body->GetComponent<Dravik_Chassis>() == nullptr) {
    body->AddComponent<Dravik_Chassis>();
  }
  engine::GameObject* contactParticles = engine::GameObject::Create("All Contact Particles", gameObject().GetScene());
  contactParticles->transform().SetParent(&transform(), false);
  allContactParticles_ = contactParticles;
  SetTorqueCurves();  // refuses fewer than one gear with a log line
  CreateAudioSources();
  if (useDamage) InitDamage();

  // Externally driven cars start with the engine running whatever the setting says. The fuel input
  // must be 1 as well, because EffectiveThrottleInput returns 0 without it.
  if (settings->runEngineOnCreation || externalController) {
    engineRunning = true;
    fuelInput = 1;
  }
  // Runs after the rigid body is fetched, because the Drift preset also limits its angular drag.
  ApplyBehaviorPreset();
}

// Meant to run once per car: the brake torque is multiplied in place, so 2000 becomes 6000 and a
// second call would make it 18000. Awake calls it before InitDamage, which depends on the
// useDamage chosen here.
void Dravik_CarControllerV3::ApplyCitySettings() {
  if (engine::Runtime::Current().Scenes().ActiveSceneName() == "Garage" || !CompareTag("Player")) return;
  useNOS = false;
  useRevLimiter = false;
  brakeTorque *= 3.f;
  useFuelConsumption = false;
  useExhaustFlame = true;
  // Saved 0 turns damage on and 1 turns it off; other values keep the car's own setting.
  const int damageState = DATA::GetInt(SavedKeys::kDamageState);
  if (damageState == 0) useDamage = true;
  if (damageState == 1) useDamage = false;
  FromSavedChoice(SavedKeys::kDamagePower, randomizeVertices);
  FromSavedChoice(SavedKeys::kDamageProxy, damageRadius);
  FromSavedChoice(SavedKeys::kDamageInterplate, maximumDamage);
}

// Mostly pulls the car's own values into a range that suits the chosen behaviour, and switches the
// driving aids. It reads the settings without a null check, so it may run only after Awake has
// found them.
void Dravik_CarControllerV3::ApplyBehaviorPreset() {
  using Behavior = Dravik_Settings::BehaviorType;
  // Sets a floor, not a value: with 1000 a car at 500 is raised to 1000, while one at 5000 keeps
  // its stiffer bars.
  const auto antiRollAtLeast = [this](float least) {
    antiRollFrontHorizontal = std::max(antiRollFrontHorizontal, least);
    antiRollRearHorizontal = std::max(antiRollRearHorizontal, least);
  };
  switch (SettingsAsset()->behaviorType) {
    case Behavior::Simulator:
      antiRollAtLeast(1000.f);
      break;
    case Behavior::Racing:
      steeringHelper = true;
      tractionHelper = true;
      antiRollAtLeast(10000.f);
      // A strength of 0.1 is raised to 0.25, while 0.7 stays as tuned.
      steerHelperLinearVelStrength = Clamp(steerHelperLinearVelStrength, 0.25f, 1.f);
      steerHelperAngularVelStrength = Clamp(steerHelperAngularVelStrength, 0.25f, 1.f);
      tractionHelperStrength = Clamp(tractionHelperStrength, 0.25f, 1.f);
      break;
    case Behavior::SemiArcade:
      tractionHelper = true;
      steeringHelper = true;
      antiRollAtLeast(10000.f);
      steerHelperAngularVelStrength = 1.f;
      steerHelperLinearVelStrength = Clamp(steerHelperLinearVelStrength, 0.5f, 1.f);
      tractionHelperStrength = Clamp(tractionHelperStrength, 0.25f, 1.f);
      gearShiftingDelay = Clamp(gearShiftingDelay, 0.f, 0.1f);
      ABS = TCS = ESP = false;
      break;
    case Behavior::Drift:
      engineTorque = std::max(engineTorque, 2000.f);
      antiRollAtLeast(1000.f);
      highspeedsteerAngle = Clamp(highspeedsteerAngle, 40.f, 50.f);
      highspeedsteerAngleAtspeed = Clamp(highspeedsteerAngleAtspeed, 100.f, maxspeed);
      steerHelperAngularVelStrength = 0.05f;
      steerHelperLinearVelStrength = 0.f;
      tractionHelperStrength = 0.05f;
      tractionHelper = steeringHelper = ABS = true;
      TCS = ESP = false;
      gearShiftingDelay = Clamp(gearShiftingDelay, 0.f, 0.15f);
      if (rigid_) rigid_->angularDrag = Clamp(rigid_->angularDrag, 0.5f, 1.f);
      break;
    case Behavior::Fun:
      steerHelperLinearVelStrength = Clamp(steerHelperLinearVelStrength, 0.5f, 1.f);
      steerHelperAngularVelStrength = 1.f;
      tractionHelper = steeringHelper = true;
      highspeedsteerAngle = Clamp(highspeedsteerAngle, 30.f, 50.f);
      highspeedsteerAngleAtspeed = Clamp(highspeedsteerAngleAtspeed, 100.f, maxspeed);
      antiRollAtLeast(20000.f);
      gearShiftingDelay = Clamp(gearShiftingDelay, 0.f, 0.1f);
      ABS = TCS = ESP = false;
      break;
    case Behavior::Custom:
      break;
  }
}

void Dravik_CarControllerV3::OnEnable() {
  StartCoroutine(AnnounceSpawn());
  currentGear = 0;
  // A shift left marked as in progress would hold the throttle at 0.
  changingGear = false;
}

engine::Routine Dravik_CarControllerV3::AnnounceSpawn() {
  // Waiting lets listeners subscribe, and a spawner set externalController, later in the same
  // frame. As this starts from OnEnable, enabling the car again announces it again.
  co_await engine::EndOfFrame();
  if (!externalController) OnDravikPlayerSpawned.Invoke(this);
}

// Sent for externally driven cars as well, although their spawn is not announced.
void Dravik_CarControllerV3::OnDestroy() { OnDravikPlayerDestroyed.Invoke(this); }

// Not a pure getter: the first call that finds the tank empty also stops the engine and clears the
// fuel input.
float Dravik_CarControllerV3::EffectiveThrottleInput() {
  if (fuelTank <= 0) {
    if (engineRunning) {
      fuelInput = 0;
      engineRunning = false;
    }
    return 0;
  }
  if (fuelInput <= 0 || changingGear || cutGas) return 0;
  float throttle = gasInput;
  // In reverse the pedals trade places: with direction -1 and brakeInput 0.6 the throttle is 0.6,
  // and EffectiveBrakeInput takes the gas instead.
  if (automaticGear && !semiAutomaticGear_) throttle = direction == 1 ? gasInput : brakeInput;
  return Clamp01(throttle);
}

float Dravik_CarControllerV3::EffectiveBrakeInput() const {
  float brake = brakeInput;
  if (automaticGear && !semiAutomaticGear_) {
    if (cutGas) return 0;
    brake = direction == 1 ? brakeInput : gasInput;
  }
  return Clamp01(brake);
}

float Dravik_CarControllerV3::SteerInputWithCounterSteer() const {
  // The sum is not clamped: full steer of 1 with a slip of 0.5 and a factor of 0.8 gives 1.4, so
  // callers must accept values beyond -1..1.
  return applyCounterSteering ? steerInput + rearSidewaysSlip_ * counterSteeringFactor : steerInput;
}

float Dravik_CarControllerV3::BoostMultiplier() {
  // Boost needs more than 5 units of NoS and at least half throttle; otherwise the factor is a
  // neutral 1.
  return useNOS && NoS > 5 && EffectiveThrottleInput() >= 0.5f ? boostInput : 1.f;
}

void Dravik_CarControllerV3::OnOrOffIndicators() {
  // A single left or right indicator changes to hazard lights first, and only a second press
  // switches them off.
  indicatorsOn = indicatorsOn == IndicatorsOn::All ? IndicatorsOn::Off : IndicatorsOn::All;
}

void Dravik_CarControllerV3::ResetCarFromButton() {
  // Refused at speed 5 and above. Otherwise the heading is kept, pitch and roll are cleared, and
  // the car is lifted 3 m so that it drops back onto its wheels.
  if (speed >= 5) return;
  engine::Transform& t = transform();
  t.SetRotation(engine::math::Euler(0, t.EulerAngles().y, 0));
  t.SetPosition(t.Position() + engine::Vec3(0, 3, 0));
}

// Control and permanent gas go together because the forced gas is applied in ReadKeyboardInputs,
// which runs only with control. The kinematic body keeps the car in place meanwhile.
void Dravik_CarControllerV3::PreviewSmokeParticle(bool on) {
  canControl = on;
  permanentGas = on;
  if (rigid_) rigid_->isKinematic = on;
}

void Dravik_CarControllerV3::FixedUpdate() {
  const float step = engine::Time::DeltaTime();
  // Asleep only when movement, rotation, steering and throttle are all below 0.01, so a touch of
  // the pedal wakes a standing car. Without a rigid body it is never asleep.
  isSleeping_ = rigid_ && engine::math::Magnitude(rigid_->Velocity()) < 0.01f &&
                std::abs(SteerInputWithCounterSteer()) < 0.01f && std::abs(EffectiveThrottleInput()) < 0.01f &&
                engine::math::Magnitude(rigid_->AngularVelocity()) < 0.01f;

  SetTorqueCurves();
  UpdateEngine();
  EngineSounds();
  if (canControl) {
    UpdateGearBox();
    UpdateClutch();
  }
  ApplyAntiRollBars();
  UpdateCounterSteerSlip();
  // The gap between the limits stops the cut from flickering: with a maximum of 7000 the gas goes
  // at 7000 and returns below 6650, and in between the flag keeps its value.
  if (useRevLimiter && engineRPM_ >= maxEngineRPM) {
    cutGas = true;
  } else if (engineRPM_ < 0.95f * maxEngineRPM) {
    cutGas = false;
  }
  UpdateNitro();
  if (useFuelConsumption) {
    // At 5000 rpm, a rate of 0.1 and a step of 0.02 s this burns 0.001. The clamp stops at 0,
    // which EffectiveThrottleInput treats as an empty tank.
    fuelTank = Clamp(fuelTank - engineRPM_ / 10000.f * fuelConsumptionRate * step, 0.f, fuelTankCapacity);
  }
  if (useEngineHeat) UpdateEngineHeat();
  if (steeringHelper) SteerHelper();
  if (tractionHelper) TractionHelper();
  if (ESP) CheckStability();
  if (SettingsAsset()->behaviorType == Dravik_Settings::BehaviorType::Drift) ApplyDriftTorque();
  // Converted to the car's local space on every step, so moving the COM object takes effect while
  // driving.
  if (rigid_ && COM) rigid_->SetCenterOfMass(transform().InverseTransformPoint(COM->transform().Position()));
}

void Dravik_CarControllerV3::Update() {
  // An outside controller owns the inputs, so nothing here may overwrite them. A car without
  // control gets its pedals released and the handbrake pulled, which also clears the last keys
  // held.
  if (!externalController) {
    if (canControl) {
      ReadKeyboardInputs();
    } else {
      gasInput = 0;
      brakeInput = 0;
      handbrakeInput = 1;
      boostInput = 1;
    }
  }
  UpdateOtherSounds();
  AutoResetWhenFlipped();
  if (useDamage) RepairMeshes();
  AlignSteeringWheel();
  const float dt = engine::Time::DeltaTime();
  indicatorTimer += dt;
  const float throttle = EffectiveThrottleInput();
  // Builds up with the throttle and drains at 1 per second below 0.1: full throttle fills it in
  // one second, half throttle in two.
  launched = Clamp01(throttle >= 0.1f ? launched + throttle * dt : launched - dt);
}

bool Dravik_CarControllerV3::ABSAct() const {
  // One wheel is enough; references that no longer point to a wheel are skipped.
  return std::ranges::any_of(allWheelColliders_, [](const auto& w) { return w && w->ABSActive(); });
}

bool Dravik_CarControllerV3::TCSAct() const {
  return std::ranges::any_of(allWheelColliders_, [](const auto& w) { return w && w->TCSActive(); });
}

void Dravik_CarControllerV3::ReadKeyboardInputs() {
  const Dravik_Settings* settings = SettingsAsset();
  if (settings == nullptr) return;
  if (settings->controllerType == Dravik_Settings::ControllerType::Keyboard) CarKeyboardInput::Read(*this, *settings);
  // Comes after the keyboard so that it overrides the axis. With other controller types the
  // remaining inputs stay as their own writers left them.
  if (permanentGas) gasInput = 1;
}

}  // namespace game

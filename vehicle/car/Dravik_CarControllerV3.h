#pragma once
// The component on every drivable car: player cars, boardable cars and AI cars. It owns
// the rigid body, the four wheel components (plus extra rear wheels) and the driving
// state: inputs, engine speed, gear, clutch, fuel, heat and nitro. The wheels read its
// effective inputs and torque curves each physics step, after the car's own step, and
// report their traction control and anti-lock braking back.
// The fields below come in three groups: settings (units beside each), inputs (one
// writer at a time: keyboard, on-screen controls or an AI driver) and run-time state.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "vehicle/damage/DeformableMesh.h"

namespace game {

class Dravik_Camera;
class Dravik_Settings;
class Dravik_WheelCollider;

class Dravik_CarControllerV3 final : public engine::Component {
  ENGINE_COMPONENT(Dravik_CarControllerV3)

 public:
  enum class WheelType { FWD = 0, RWD = 1, AWD = 2, BIASED = 3 };
  enum class SteeringWheelRotateAround { XAxis = 0, YAxis = 1, ZAxis = 2 };
  enum class AudioType { OneSource = 0, TwoSource = 1, ThreeSource = 2, Off = 3 };
  enum class IndicatorsOn { Off = 0, Right = 1, Left = 2, All = 3 };

  // Raised one frame end after each enable of a car not driven by an external controller.
  static engine::Event<Dravik_CarControllerV3*> OnDravikPlayerSpawned;
  static engine::Event<Dravik_CarControllerV3*> OnDravikPlayerDestroyed;
  // Raised on a collision of the registry's active player vehicle (with the contact).
  static engine::Event<Dravik_CarControllerV3*, const engine::Collision&> OnDravikPlayerCollision;

  void Fields(engine::FieldVisitor& v) override;
  int ExecutionOrder() const override { return -20; }

  // ---- Settings: set in the car's data, by the garage or by the city's rules. ----
  // Wheel models and wheel components.
  engine::Ref<engine::GameObject> FrontLeftWheelTransform, FrontRightWheelTransform;
  engine::Ref<engine::GameObject> RearLeftWheelTransform, RearRightWheelTransform;
  engine::Ref<Dravik_WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider;
  engine::Ref<Dravik_WheelCollider> RearLeftWheelCollider, RearRightWheelCollider;
  std::vector<engine::Ref<engine::GameObject>> ExtraRearWheelsTransform;  // paired by index
  std::vector<engine::Ref<Dravik_WheelCollider>> ExtraRearWheelsCollider;
  engine::Ref<engine::GameObject> SteeringWheel;
  engine::Ref<engine::GameObject> COM;  // centre of mass marker
  engine::Ref<engine::GameObject> chassis;
  // Meshes that dent; empty: every mesh under the car but the wheel models.
  std::vector<engine::Ref<engine::MeshFilter>> deformableMeshFilters;
  int damageFilter = -1;  // layer mask
  std::vector<engine::AnimationCurve> engineTorqueCurve;  // one per gear; x = wheel speed, y = share 0..1
  engine::AssetRef<engine::AudioClip> engineStartClip;
  engine::AssetRef<engine::AudioClip> engineClipHigh, engineClipMed, engineClipLow, engineClipIdle;
  engine::AssetRef<engine::AudioClip> engineClipHighOff, engineClipMedOff, engineClipLowOff;

  // Drive and engine.
  bool externalController = false;  // an AI or other component writes the inputs
  bool applyEngineTorqueToExtraRearWheelColliders = true;
  SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::XAxis;
  float steeringWheelAngleMultiplier = 3.f;  // steering-wheel degrees per wheel degree
  WheelType _wheelTypeChoise = WheelType::RWD;
  float biasedWheelTorque = 100.f;  // % of torque to the rear axle when BIASED
  bool automaticGear = true;        // set at creation
  float engineTorque = 2000.f;      // wheel torque, N·m
  float brakeTorque = 2000.f;       // N·m
  float minEngineRPM = 1000.f;      // rpm
  float maxEngineRPM = 7000.f;      // rpm
  float engineInertia = 1.f;        // ×100 rpm per physics step
  bool useRevLimiter = true;
  bool useExhaustFlame = true;
  bool useClutchMarginAtFirstGear = true;
  float highspeedsteerAngle = 15.f;          // degrees
  float highspeedsteerAngleAtspeed = 100.f;  // km/h
  float antiRollFrontHorizontal = 5000.f;    // anti-roll stiffness, front axle
  float antiRollRearHorizontal = 5000.f;     // anti-roll stiffness, rear axle
  float antiRollVertical = 0.f;              // front-to-rear anti-pitch stiffness
  float maxspeed = 220.f;                    // km/h
  bool useFuelConsumption = false;
  float fuelTankCapacity = 62.f;  // l
  float fuelConsumptionRate = 0.1f;  // factor
  bool useEngineHeat = false;
  float engineCoolingWaterThreshold = 60.f;  // °C
  float engineHeatRate = 1.f;                // factor
  float engineCoolRate = 1.f;                // factor
  int totalGears = 6;
  float gearShiftingDelay = 0.35f;      // s
  float gearShiftingThreshold = 0.85f;  // share of a gear's top speed
  float clutchInertia = 0.25f;          // clutch engagement at first gear, 0..1
  bool autoGenerateGearCurves = true;
  bool autoGenerateTargetSpeedsForChangingGear = true;
  AudioType audioType = AudioType::OneSource;
  bool autoCreateEngineOffSounds = true;  // off-throttle loops from the on clips, muffled
  float minEngineSoundPitch = 0.75f;      // playback rate at 0 rpm
  float maxEngineSoundPitch = 1.75f;      // playback rate at 7000 rpm
  float minEngineSoundVolume = 0.05f;     // 0..1, kept for the data; the mix does not use it
  float maxEngineSoundVolume = 0.85f;     // 0..1
  float CarVolume = 1.f;              // 0..1
  float chassisVerticalLean = 4.f;    // factor
  float chassisHorizontalLean = 4.f;  // factor
  // Damage.
  bool useDamage = true;
  float randomizeVertices = 1.f;  // factor, noise of a dent
  float damageRadius = 0.5f;      // m, mesh space
  float maximumDamage = 0.5f;     // m
  float damageMultiplier = 1.f;   // factor
  int maximumContactSparkle = 5;  // pooled spark effects
  // Assists.
  bool ABS = true, TCS = true, ESP = true, steeringHelper = true, tractionHelper = true;
  float ABSThreshold = 0.35f;                  // forward slip × brake share that releases the brake
  float TCSStrength = 1.f;                     // factor
  float ESPThreshold = 0.25f;                  // factor
  float ESPStrength = 0.5f;                    // factor
  float steerHelperLinearVelStrength = 0.1f;   // factor
  float steerHelperAngularVelStrength = 0.1f;  // factor
  float tractionHelperStrength = 0.1f;         // factor
  bool applyCounterSteering = true;
  float counterSteeringFactor = 1.f;  // steer input per unit of rear sideways slip
  bool useNOS = false;
  bool useTurbo = false;
  bool steerAngleSensitivityAdjuster = true;  // a tuning switch saved with the car; the steering narrows with speed either way

  // ---- Inputs: written by the keyboard (CarKeyboardInput), the on-screen controls or an
  // AI driver. ----
  float gasInput = 0, brakeInput = 0;  // 0..1
  float steerInput = 0;                // −1 left .. 1 right
  float clutchInput = 0;               // 0 engaged .. 1 open
  float handbrakeInput = 0;            // 0..1
  float boostInput = 1;                // 1 none, 2.5 with the boost key
  float idleInput = 0;                 // 0..1
  float fuelInput = 0;                 // 0..1
  bool cutGas = false, permanentGas = false, NGear = false;

  // ---- Run-time state: read by the HUD, cameras, sounds and other cars' components;
  // some also set by them (control, engine, fuel, repairs). ----
  bool canControl = true;
  bool engineRunning = false;
  float steerAngle = 40.f;  // degrees; the standstill angle, narrowed with speed each step
  float fuelTank = 62.f;    // l
  float engineHeat = 15.f;  // °C
  bool repairNow = false;  // set by a repair service; cleared when the repair is done
  bool repaired = true;
  int crashCount = 0;      // counted crashes since the last repair
  float NoS = 100.f;    // nitro left, 0..100
  float speed = 0;      // km/h
  int currentGear = 0;  // 0 = first gear
  int direction = 1;    // 1 forward, −1 reverse, 0 neutral
  bool changingGear = false;
  float launched = 0;     // 0..1
  float orgMaxSpeed = 0;  // km/h, maxspeed as set up
  // km/h, totalGears − 1 entries; set in the data when autoGenerateTargetSpeedsForChangingGear is off.
  std::vector<float> targetSpeedForGear;
  std::vector<float> maxSpeedForGear;     // km/h, totalGears entries
  bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
  IndicatorsOn indicatorsOn = IndicatorsOn::Off;
  float indicatorTimer = 0;  // s
  bool ESPAct = false, underSteering = false, overSteering = false;
  float frontSlip = 0, rearSlip = 0;
  float velocityAngle = 0;  // degrees/s, yaw rate while rolling forwards
  float driftAngle = 0;     // rad, of the velocity off the car's heading
  float yawRate = 0;        // rad/s
  // Any wheel's anti-lock braking or traction control at work in the last physics step.
  bool ABSAct() const;
  bool TCSAct() const;

  // Operations.
  void StartEngine();
  void StartEngine(bool instantStart);
  void KillEngine();
  void KillOrStartEngine();
  void SetEngine(bool on);
  void SetCanControl(bool on) { canControl = on; }
  void GearShiftUp();
  void GearShiftDown();
  void ChangeGear(int gear);
  void OnOrOffIndicators();
  // Low beams on or off, with the head-light projectors (far clip 20 m, aspect 2).
  void OnOrOffHeadLight();
  // Tells the car's looks to show or hide its head-light projectors; at night in the city
  // they reach 80 m further.
  void HeadLightProjector(bool on, float farClip, float aspect);
  // The engine-start sound alone, without touching the engine state.
  void StartEngineSound();
  // Below 5 km/h: upright (yaw kept) and 3 m higher.
  void ResetCarFromButton();
  // Garage flame preview: the flames of every exhaust while on.
  void PreviewFlameOnGarage(bool on);
  // Garage smoke preview: control, permanent gas and a kinematic body together.
  void PreviewSmokeParticle(bool on);
  // Template building: a wheel collider with the template tool's suspension and tyres for
  // each wheel model, under a new "Wheel Colliders" child, and the car's wheel references
  // pointed at them.
  void CreateWheelColliders();
  // Gears chosen by the on-screen gear lever rather than by the automatic box.
  void SetSemiAutomaticGear(bool on) { semiAutomaticGear_ = on; }

  // Whether the automatic box may engage reverse now; a replay writes it back.
  bool CanGoReverse() const { return canGoReverseNow_; }
  void SetCanGoReverse(bool on) { canGoReverseNow_ = on; }
  bool AIController() const { return externalController; }
  void SetAIController(bool on) { externalController = on; }
  bool runEngineOnCreation() const;
  bool autoReverse() const;

  // The inputs as the wheels and the engine read them, after the gearbox and fuel.
  float EffectiveThrottleInput();
  float EffectiveBrakeInput() const;
  float SteerInputWithCounterSteer() const;
  float BoostMultiplier();

  engine::Rigidbody* Rigid() const { return rigid_.Get(); }
  Dravik_Settings* SettingsAsset() const;
  bool IsSleeping() const { return isSleeping_; }
  // Wakes a car at rest, so that its wheels take a tuning change in the next physics step.
  void ClearAtRest() { isSleeping_ = false; }
  bool IsStartingEngine() const { return startRoutine_.IsRunning(); }
  float EngineRPM() const { return engineRPM_; }
  float RawEngineRPM() const { return rawEngineRPM_; }
  // First-gear reference speed: the first shift speed, or the top speed share for one gear.
  float FirstGearTargetSpeed() const;
  const std::vector<engine::Ref<Dravik_WheelCollider>>& AllWheelColliders() const { return allWheelColliders_; }
  const std::vector<DeformableMesh>& DeformableMeshes() const { return deformableMeshes_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void InitDamage();
  void Sparkle(const engine::Vec3& at);
  void Deform(const engine::Collision& collision);
  void CountCrash(const engine::Collision& collision);
  void RepairMeshes();
  void CreateAudioSources();
  void EngineSounds();
  void UpdateOtherSounds();
  void ReverseSound();
  void ApplyCitySettings();
  void ApplyBehaviorPreset();
  void ReadKeyboardInputs();
  void UpdateEngine();
  void UpdateEngineHeat();
  void UpdateNitro();
  void SetTorqueCurves();
  void UpdateGearBox();
  void UpdateClutch();
  void StopPendingStart();
  engine::Routine StartEngineDelayed();
  engine::Routine OffFlame();
  engine::Routine ChangeGearRoutine(int gear);
  engine::Routine AnnounceSpawn();
  float AxleWheelSpeed(bool front) const;
  // Handling assists (Dravik_CarControllerV3_Assists.cpp).
  bool Resting() const;
  void ApplyAntiRollBars();
  void UpdateCounterSteerSlip();
  void SteerHelper();
  void TractionHelper();
  void CheckStability();
  void ApplyDriftTorque();
  void AutoResetWhenFlipped();
  void AlignSteeringWheel();

  engine::Ref<engine::Rigidbody> rigid_;
  std::vector<engine::Ref<Dravik_WheelCollider>> allWheelColliders_;  // every wheel under the car
  bool isSleeping_ = false;
  bool canGoReverseNow_ = false;
  bool semiAutomaticGear_ = false;
  float orgSteerAngle_ = 40.f;
  float oldGearShiftingThreshold_ = 0;
  float rawEngineRPM_ = 0;
  float engineRPM_ = 0;
  float rearSidewaysSlip_ = 0;
  bool rearSkidding_ = false;
  float oldYaw_ = 0;     // degrees
  float resetTime_ = 0;  // s spent flipped
  // The steer helper's frames: where the front wheels point and where the car travels.
  engine::Quat steeringDirection_{1, 0, 0, 0};
  engine::Quat velocityDirection_{1, 0, 0, 0};
  engine::Quat orgSteeringWheelRot_{1, 0, 0, 0};
  bool steeringWheelRotStored_ = false;
  float nosRegenerateTimer_ = 10.f;
  engine::Ref<engine::AudioSource> nosSound_, nosBlow_;
  engine::Ref<engine::AudioSource> engineSoundHigh_, engineSoundMed_, engineSoundLow_;
  engine::Ref<engine::AudioSource> engineSoundHighOff_, engineSoundMedOff_, engineSoundLowOff_;
  engine::Ref<engine::AudioSource> engineSoundIdle_, reversingSound_, windSound_, brakeSound_, turboSound_;
  float enginePitch_ = 0;  // the smoothed pitch every engine loop plays at
  std::vector<DeformableMesh> deformableMeshes_;
  std::vector<engine::Ref<engine::ParticleSystem>> contactSparkles_;
  engine::Ref<engine::GameObject> allContactParticles_;
  engine::Vec3 localImpulse_{0.f};
  engine::Quat deformRotation_{1, 0, 0, 0};
  engine::Ref<Dravik_Camera> playerCamera_;  // the player's camera rig, for the nitro view
  engine::RoutineHandle startRoutine_;
  engine::RoutineHandle gearRoutine_;
};

}  // namespace game

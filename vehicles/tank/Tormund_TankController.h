#pragma once
// A tracked vehicle driven by skid steering. Each side is a row of road wheels on the
// engine's wheel colliders: gas drives both sides, steering adds torque on one side and
// takes it from the other, and a yaw acceleration helps the hull turn on the spot. Pulling
// back brakes; held for half a second at a crawl it arms reverse, and pulling back then
// drives backwards. The controller also runs the engine's start, its three sound loops,
// the tracks' texture scroll, the idler gears and the righting of a tank left on its side.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace game {

class Tormund_WheelCollider;

class Tormund_TankController final : public engine::Component {
  ENGINE_COMPONENT(Tormund_TankController)

 public:
  // Raised when a tank starts and each time one is enabled.
  static engine::Event<Tormund_TankController*> OnTormundSpawned;

  bool canControl = true;          // inputs are read; false zeroes them
  bool externalController = false;  // driven by other code: the dashboard's buttons skip it
  std::vector<engine::Ref<engine::GameObject>> uselessGearTransform_L, uselessGearTransform_R;  // sprockets
  std::vector<engine::Ref<engine::GameObject>> trackBoneTransform_L, trackBoneTransform_R;
  engine::Ref<engine::Renderer> leftTrackMesh, rightTrackMesh;
  float trackScrollSpeedMultiplier = 1.f;
  engine::Ref<engine::GameObject> COM;  // centre-of-mass marker
  engine::AnimationCurve engineTorqueCurve;  // torque share 0..1 over speed (km/h)
  float engineTorque = 15000.f;  // N·m per wheel at full input
  float brakeTorque = 15000.f;   // N·m per wheel at full input
  float minEngineRPM = 600.f, maxEngineRPM = 5000.f;
  float maxSpeed = 60.f;     // km/h
  float steerTorque = 5.f;   // rad/s², the pivot turn's yaw acceleration
  engine::AssetRef<engine::AudioClip> engineStartUpAudioClip, engineIdleAudioClip, engineRunningAudioClip, brakeClip;
  float minEngineSoundPitch = 0.5f, maxEngineSoundPitch = 1.15f;
  float minEngineSoundVolume = 0.05f;
  float maxBrakeSoundVolume = 0.35f;
  bool headLightsOn = false;

  // Driving state, read by the gun, the camera, the dashboard and the boarding zone.
  bool engineRunning = false;
  bool engineStarting = false;
  bool canGoReverse = false;
  float speed = 0;      // km/h
  float engineRPM = 0;
  float gasInput = 0;   // -1..1; Custom control sets it
  float brakeInput = 0;  // 0..1
  float steerInput = 0;  // -1..1
  float fuelInput = 1;
  int direction = 1;     // 1 forward, -1 reverse

  void Fields(engine::FieldVisitor& v) override;
  // Motor and brake work after the road wheels (they read the torques this sets).
  int ExecutionOrder() const override { return -10; }

  void StartEngine();
  void KillEngine();
  void SetEngine(bool running) { running ? StartEngine() : KillEngine(); }
  void SetCanControl(bool control) { canControl = control; }
  // Rebuilds the torque curve: full at standstill, none at maxSpeed and beyond.
  void EngineCurveInit();
  void Sounds();
  void Reset();

  float effectiveGas() const;
  float effectiveBrake() const;
  float averageWheelColliderRPM_L() const { return averageRPM_L_; }
  float averageWheelColliderRPM_R() const { return averageRPM_R_; }
  engine::Rigidbody* rigid() const { return rigid_.Get(); }
  using WheelList = std::vector<engine::Ref<Tormund_WheelCollider>>;
  const WheelList& allWheelColliders() const { return all_; }
  const WheelList& wheelColliders_L() const { return left_; }
  const WheelList& wheelColliders_R() const { return right_; }
  // The middle road wheel of a side (index count / 2), or none on an empty side.
  static Tormund_WheelCollider* Middle(const WheelList& side);
  // The torque share of a side's motors before the curve and the fuel: gas times direction,
  // with steer added on the left and taken on the right, held within -1..1.
  static float SideDrive(float gas, int direction, float steer, bool left);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void CollectWheelColliders();
  void CreateEngineSounds();
  engine::Routine StartEngineDelayed();
  void Inputs();
  void DriveStep();
  void ScrollTracks();
  void AnimateIdlerGears();
  void ShowTrackBones(bool shown);
  void Keys();

  engine::Ref<engine::Rigidbody> rigid_;
  WheelList all_, left_, right_;
  engine::Ref<engine::AudioSource> engineIdleSound_, engineRunningSound_, brakeSound_;
  engine::RoutineHandle starting_;
  float orgMaxSpeed_ = 60.f;
  float reverseDelay_ = 0;
  float resetTime_ = 0;
  float averageRPM_L_ = 0, averageRPM_R_ = 0;
  float effectVolume_ = 1;
};

}  // namespace game

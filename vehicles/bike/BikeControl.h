#pragma once
// Rides the motorbike and the bicycle: two wheel colliders made at run time (the front one
// steers, the rear one drives), a gearbox shifting by itself or by hand, an engine speed
// with a torque table and a rev limiter, braking that slides the rear wheel under throttle,
// a lean in turns drawn by the body model while the frame is kept upright, a wheelie on the
// boost button, brake lights, dust by ground tag, engine sounds and a head light. Parked
// (disabled) two seconds after it is made, unless someone has got on; the boarding zone
// enables it for the rider and disables it again when the rider gets off.
// Speeds are the magnitude of the velocity × 2.7 ("km/h" on the bike's HUD and thresholds).
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"

namespace game {

class BikeControl final : public engine::Component {
  ENGINE_COMPONENT(BikeControl)

 public:
  enum ControlMode { simple = 1, touch = 2 };
  static constexpr float kSpeedFactor = 2.7f;     // bike speed units per m/s
  static constexpr float kParkSeconds = 2;        // s after creation
  static constexpr float kExitButtonSpeed = 2;    // the dismount button shows below this
  static constexpr float kRestForce = 500000;     // N, the upward push of RestBike
  static constexpr float kRevLimit = 5500, kRevLimited = 5200;  // rpm
  static constexpr float kEfficiencyStep = 250;   // rpm per table entry
  static constexpr int kEfficiencyEntries = 22;

  struct Wheels {
    engine::Ref<engine::GameObject> wheelFront, wheelBack, AxleFront, AxleBack;
    void Fields(engine::FieldVisitor& v) {
      FIELD(v, wheelFront);
      FIELD(v, wheelBack);
      FIELD(v, AxleFront);
      FIELD(v, AxleBack);
    }
  };
  struct WheelSetting {
    float Radius = 0.3f;   // m
    float Weight = 1000;   // kg, each wheel's mass
    float Distance = 0.2f; // m of suspension travel
    void Fields(engine::FieldVisitor& v) {
      FIELD(v, Radius);
      FIELD(v, Weight);
      FIELD(v, Distance);
    }
  };
  struct BikeWheels {
    Wheels wheels;
    WheelSetting setting;
    void Fields(engine::FieldVisitor& v) {
      FIELD(v, wheels);
      FIELD(v, setting);
    }
  };
  struct BikeLights {
    std::vector<engine::Ref<engine::Light>> brakeLights;
    void Fields(engine::FieldVisitor& v) { FIELD(v, brakeLights); }
  };
  struct BikeSounds {
    engine::Ref<engine::AudioSource> IdleEngine, LowEngine, HighEngine;
    void Fields(engine::FieldVisitor& v) {
      FIELD(v, IdleEngine);
      FIELD(v, LowEngine);
      FIELD(v, HighEngine);
    }
  };
  struct BikeParticles {
    engine::Ref<engine::GameObject> brakeParticlePerfab;  // the dust effect's template
    void Fields(engine::FieldVisitor& v) { FIELD(v, brakeParticlePerfab); }
  };
  // A ground surface by tag: whether riding on it throws dust, and its dust colour.
  struct HitGround {
    std::string tag = "street";
    bool grounded = false;
    engine::AssetRef<engine::AudioClip> brakeSound, groundSound;
    engine::Color brakeColor = engine::Color::White();
    void Fields(engine::FieldVisitor& v) {
      FIELD(v, tag);
      FIELD(v, grounded);
      FIELD(v, brakeSound);
      FIELD(v, groundSound);
      FIELD(v, brakeColor);
    }
  };
  struct BikeSetting {
    std::vector<HitGround> hitGround;
    engine::Ref<engine::GameObject> bikerMan;
    std::vector<engine::Ref<engine::GameObject>> cameraSwitchView;
    engine::Ref<engine::GameObject> MainBody;  // the body model that leans and wheelies
    engine::Ref<engine::GameObject> bikeSteer; // the handlebar
    float maxWheelie = 40, speedWheelie = 30;  // degrees, degrees per second
    float slipBrake = 3, brakePower = 8000;    // slide factor, N·m
    float springs = 35000, dampers = 4000, stiffness = 1;  // N/m, N·s/m, grip factor
    float bikePower = 120, shiftPower = 150;  // torque, and under boost
    engine::Vec3 shiftCentre{0, -0.6f, 0};    // centre of mass, m
    float maxSteerAngle = 30, maxTurn = 1.5f;  // degrees, lean per degree of steer
    float shiftDownRPM = 1500, shiftUpRPM = 4000, idleRPM = 700;
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};  // ratios; index 0 is reverse
    float LimitBackwardSpeed = 60, LimitForwardSpeed = 220;
    void Fields(engine::FieldVisitor& v) {
      FIELD(v, hitGround);
      FIELD(v, bikerMan);
      FIELD(v, cameraSwitchView);
      FIELD(v, MainBody);
      FIELD(v, bikeSteer);
      FIELD(v, maxWheelie);
      FIELD(v, speedWheelie);
      FIELD(v, slipBrake);
      FIELD(v, brakePower);
      FIELD(v, springs);
      FIELD(v, dampers);
      FIELD(v, stiffness);
      FIELD(v, bikePower);
      FIELD(v, shiftPower);
      FIELD(v, shiftCentre);
      FIELD(v, maxSteerAngle);
      FIELD(v, maxTurn);
      FIELD(v, shiftDownRPM);
      FIELD(v, shiftUpRPM);
      FIELD(v, idleRPM);
      FIELD(v, automaticGear);
      FIELD(v, gears);
      FIELD(v, LimitBackwardSpeed);
      FIELD(v, LimitForwardSpeed);
    }
  };

  ControlMode controlMode = simple;
  bool activeControl = false;  // input is read only while set
  BikeWheels bikeWheels;
  BikeLights bikeLights;
  BikeSounds bikeSounds;
  BikeParticles bikeParticles;
  BikeSetting bikeSetting;
  engine::Ref<engine::GameObject> PlayerOnMoto;  // the rider, carrying BikeAnimation
  engine::Ref<engine::Projector> HeadLightMotor;
  engine::Ref<engine::GameObject> MotoExitButton;
  bool crash = false;  // a free rigid body, no rider control

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, controlMode);
    FIELD(v, activeControl);
    FIELD(v, bikeWheels);
    FIELD(v, bikeLights);
    FIELD(v, bikeSounds);
    FIELD(v, bikeParticles);
    FIELD(v, bikeSetting);
    FIELD(v, PlayerOnMoto);
    FIELD(v, HeadLightMotor);
    FIELD(v, MotoExitButton);
    FIELD(v, crash);
  }

  // Touch inputs.
  void BikeAccelForward(float value) { accelFwd = value; }
  void BikeAccelBack(float value) { accelBack = value; }
  void BikeSteer(float value) { steerAmount = value; }
  void BikeShift(bool held) { shift = held; }
  void BikeHandBrake(bool held) { brake = held; }
  void ShiftUp();
  void ShiftDown();
  // Puts a tipped bike back up; only slow and off the ground.
  void RestBike();
  void OnOrOffheadLight();
  // Someone got on: the park timer no longer applies.
  void MarkBoarded() { boarded_ = true; }

  // The arithmetic of the controller, for its tables.
  // The torque factor at this engine speed.
  static float Efficiency(float rpm);
  // The steer angle of a wheel whose full lock is `maxSteer` at this speed.
  static float SteerAngle(float steer, float maxSteer, float speed, float maxSteerAngle);
  // The lean the body takes for this (smoothed) steer angle at this speed, degrees.
  static float LeanTarget(float steer2, float maxTurn, float speed);
  // +1 to shift up, −1 to shift down, 0 to hold: the automatic gearbox's choice.
  static int AutoShift(int gear, float accel, float speed, float rpm, bool brake, float shiftUpRPM, float shiftDownRPM);

  // Run-time state others read.
  bool grounded = true;
  float steer = 0;
  bool brake = false;
  bool Backward = false;
  float steer2 = 0;
  bool shift = false;
  float speed = 0;
  int currentGear = 0;
  bool NeutralGear = true;
  float motorRPM = 0;
  float Wheelie = 0;
  float curTorque = 100;
  float powerShift = 100;
  bool HeadLightOn = false;
  float accelFwd = 0, accelBack = 0, steerAmount = 0;
  float accel = 0;
  float leanAngle = 0;
  float slipFactor = 1;
  engine::WheelCollider* FrontCollider() const { return wheels_[0].collider.Get(); }
  engine::WheelCollider* RearCollider() const { return wheels_[1].collider.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  struct WheelComponent {
    engine::Ref<engine::GameObject> wheel, axle;
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::ParticleSystem> dust;
    engine::Vec3 startPos{0.f};
    float rotation = 0;
    float maxSteer = 0;
    bool drive = false;
  };

  void MakeWheel(WheelComponent& w, engine::GameObject* wheel, engine::GameObject* axle, bool drive);
  void ReadInput();
  void BrakeLights();
  void Gearbox();
  void Reverse();
  // Runs one wheel for the step; returns its rpm sample for the engine speed.
  float StepWheel(WheelComponent& w, bool rear);
  void Boost();
  void GroundContact(WheelComponent& w, bool rear);
  void NoContact(WheelComponent& w);
  void DriveTorque(WheelComponent& w);
  void EngineSound();
  void Dust(WheelComponent& w, bool rear, const engine::WheelHit& hit);
  void SetSoundsEnabled(bool on);
  void ShowFirstBrakeLight(bool on);

  engine::Ref<engine::Rigidbody> rigid_;
  WheelComponent wheels_[2];
  engine::Quat steerBaseRotation_{1, 0, 0, 0};
  float wantedRPM_ = 0;
  float flipAngle_ = 0;
  bool shiftReady_ = true;
  bool wheelieActive_ = false;
  double shiftTime_ = 0;
  float shiftDelay_ = 0;
  float pitch_ = 1, lastPitch_ = 1;
  float effectVolume_ = 1;
  float motorTorque_ = 0;
  bool boarded_ = false;
};

}  // namespace game

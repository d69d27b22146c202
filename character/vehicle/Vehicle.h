#pragma once
// A small car or motorcycle of the character package on engine wheel colliders. The
// character boards it from a "VehicleArea" trigger (IsOn while it drives) and steers it
// with the same move input: steer = move horizontal, throttle = move vertical (1 while jump
// is held), brake = the next-weapon button or Space. Parked, its physics still runs: the
// ground ray and self-righting in the air, the overturn check, anti-roll or lean, and the
// collider copy.
//
// Each physics step, common control: the speed is capped at MaxVelocity; while IsOn,
// braking applies BreakForce, steering beyond ±0.2 turns the steered wheels (the car's
// first two, the motorcycle's first) toward input × the maximum angle at
// 4 × WheelRotationVelocity per second, throttle drives every wheel with throttle ×
// TorqueForce and without throttle a quarter of BreakForce holds them; in the air with
// AirControl, steer and throttle turn the body about its up and right axes.
// Car anti-roll: each front wheel's suspension travel t (0 compressed .. 1 hanging, 1 in
// the air); F = (t_left − t_right) × AntiRoll pushes the grounded wheels down and up.
// Motorcycle lean: the roll eases toward −steer × MotocycleAngleMax × min(1, speed / 5 m/s)
// and back to upright at 3 per second; the body pivot follows the body.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
class Rigidbody;
}

namespace game {

class ThirdPersonController;

class Vehicle final : public engine::Component {
  ENGINE_COMPONENT(Vehicle)

 public:
  enum VehicleType { Car = 0, Motorcycle = 1 };

  VehicleType TypeOfVehicle = Car;
  float MaxVelocity = 60;          // m/s, speed cap
  float TorqueForce = 2000;        // N·m per wheel at full throttle
  float BreakForce = 8000;         // N·m per wheel
  float Friction = 200;
  float AntiRoll = 50000;          // N per unit of travel difference
  float WheelRotationVelocity = 5;  // steering rate
  float WheelAngleMax = 45;        // degrees, car steering
  float MotocycleAngleMax = 30;    // degrees, motorcycle lean and steering
  bool KillPlayerWhenHitsTooHard = false;
  float VelocityToKillPLayer = 30;  // m/s forward at a crash
  bool AirControl = false;
  float InAirForce = 1;            // N·m per unit of input, in the air
  int WhatIsGround = 1;            // layer mask
  engine::Ref<engine::GameObject> CenterOfMassPosition;
  engine::Ref<engine::GameObject> SteeringWheel;
  engine::Ref<engine::GameObject> MotorcycleBodyPivot;
  engine::Ref<engine::GameObject> MotorcycleRotZ;
  engine::Ref<engine::GameObject> PlayerLocation;
  engine::Ref<engine::GameObject> LeftHandPositionIK;
  engine::Ref<engine::GameObject> RightHandPositionIK;
  engine::Ref<engine::GameObject> LeftFootPositionIK;
  engine::Ref<engine::GameObject> RightFootPositionIK;
  std::vector<engine::Ref<engine::WheelCollider>> WheelColliders;
  std::vector<engine::Ref<engine::GameObject>> Wheels;  // models, in the colliders' order
  bool CheckOverturned = true;
  engine::Vec3 OverturnedCheckOfsset{0, 0.5f, 0};  // m, in the vehicle's frame
  engine::Vec3 OverturnedCheckScale{1, 0.5f, 2};   // m, the box's size
  bool GenerateOnStart = false;
  engine::Ref<engine::GameObject> VehicleMesh;  // its mesh becomes the collider copy
  // State.
  bool IsOn = false;
  bool IsOverturned = false;
  bool OnFloor = false;
  bool ControllRotation = false;

  void Fields(engine::FieldVisitor& v) override;

  // Input state, read each frame.
  float Steer() const { return steer_; }
  float Throttle() const { return throttle_; }
  bool Brake() const { return brake_; }

  static constexpr const char* kColliderCopyName = "[Mesh Collider Correct]";
  static constexpr int kColliderCopyLayer = 12;

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void GroundCheck();
  void OverturnCheck();
  void ReadInput();
  void FollowWheels();
  void MotorcycleLean();
  void AntiRollBar();
  void CommonControl();
  void GenerateColliderCopy();
  float Travel(engine::WheelCollider& wheel) const;

  engine::Ref<engine::Rigidbody> body_;
  engine::Ref<ThirdPersonController> character_;
  engine::Ref<engine::GameObject> colliderCopy_;
  float steer_ = 0, throttle_ = 0;
  bool brake_ = false;
  float steerAngle_ = 0;  // degrees, of the steered wheels
  float lean_ = 0;        // degrees, motorcycle roll
};

}  // namespace game

#pragma once
// The on-foot camera rig: this pivot follows the character's chest each physics step and
// turns by the look axes; its child camera sits over the shoulder at a smoothed distance
// and is pulled in front of whatever stands between it and the pivot. While the character
// rides the package vehicle the pivot follows the vehicle and the camera stands further
// back; left alone for 3 s, the view swings round behind the vehicle. It also owns slow
// motion: DoSlowMotion slows game time (and the physics step with it), time recovers
// toward normal every frame, and once the character is dead the map is loaded again.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace game {

class ThirdPersonController;
class Vehicle;

class CamPivotController final : public engine::Component {
  ENGINE_COMPONENT(CamPivotController)

 public:
  static constexpr float kNormalStep = 0.02f;    // s, the physics step at normal speed
  static constexpr float kReloadDelay = 1.5f;    // s after slow motion ends
  static constexpr float kWallClearance = 0.05f; // m in front of a wall
  static constexpr int kWallPasses = 3;

  engine::Ref<ThirdPersonController> PlayerTarget;  // found when unset
  engine::Ref<engine::Camera> mCamera;               // found among the children
  bool IsMobile = false;
  float MovementSpeed = 25;            // per second, follow rate of the pivot
  bool CameraShakeWhenShooting = true;
  float CameraShakeSensibility = 0.5f; // degrees of pitch per unit of shake
  int CameraCollisionLayer = 1;        // layer mask of obstacles on foot
  int CameraCollisionDrivingLayer = 1;
  float RotationSpeed = 5;
  float Distance = 3;                  // m, unarmed
  float IsArmedDistance = 1;           // m, armed
  int FPS_Limit = 60;                  // kept, not applied
  float TargetHeight = 0;              // m above the chest
  float X_adjust = 0.6f;               // m to the right
  float Y_adjust = 0.45f;              // m up
  bool Aiming = false;
  float DistanceCarDriving = 7;        // m, riding the package car
  float DistanceMotocycleDriving = 5;  // m, riding the package motorcycle
  float TargetHeightDriving = 1.3f;    // kept, not applied
  float X_adjustDriving = 0, Y_adjustDriving = 0, Z_adjustDriving = 1;  // m, riding
  bool VehicleCameraAutoRotation = false;
  float MinRotation = -80, MaxRotation = 80;  // degrees of pitch
  float rotX = 0, rotY = 0, rotxtarget = 0;   // degrees
  bool EnableSlowmotion = true;
  float SlowDownFactor = 0.05f, SlowDownLenght = 1;

  void Fields(engine::FieldVisitor& v) override;
  // After the character has moved and turned.
  int ExecutionOrder() const override { return 50; }

  float DefaultFieldOfView = 60;
  float CurrentDistance = 5;  // m, smoothed
  float PitchInput = 0, YawInput = 0;
  float AutoRotationTimer = 0;  // s without look input while riding

  void Shake(float amount);
  void DoSlowMotion(float factor, float length);
  void DisableSlowmotion();
  // Whether the map reload after a death is under way.
  bool Reloading() const { return reloading_; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  engine::Routine ReloadAfterSlowMotion();
  engine::Vec3 FollowPoint() const;
  void TurnBehindVehicle(float dt);
  // The package vehicle the character rides, if any.
  const Vehicle* Ridden() const;
  bool reloading_ = false;
};

}  // namespace game

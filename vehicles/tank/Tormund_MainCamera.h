#pragma once
// The camera of the tank being driven: it orbits the tank, turned by the drag area or the
// aiming controls, or looks through the tank's gun sight. Its field of view eases to the
// mode's.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "vehicles/tank/Tormund_GunCamera.h"
#include "vehicles/tank/Tormund_UIDragController.h"

namespace game {

class Tormund_MainCamera final : public engine::Component {
  ENGINE_COMPONENT(Tormund_MainCamera)

 public:
  enum class CameraMode { ORBIT = 0, FPS = 1 };

  engine::Ref<Tormund_UIDragController> Dragg;
  engine::Ref<engine::GameObject> pivot;  // placed orbitHeight over the tank: what the camera looks out from
  CameraMode cameraMode = CameraMode::ORBIT;
  float orbitDistance = 10.f;      // m behind
  float orbitHeight = 10.f;        // m above
  float targetFieldOfView = 60.f;  // degrees
  float gunCameraFOV = 65.f;       // degrees
  float orbitCameraFOV = 50.f;     // degrees
  float orbitX = 0;                // degrees of yaw, from the tank's when the orbit begins
  float orbitY = 0;                // degrees of pitch, down
  float minOrbitY = -20.f, maxOrbitY = 80.f;  // degrees
  float orbitXSpeed = 10.f, orbitYSpeed = 10.f;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Dragg);
    FIELD(v, pivot);
    FIELD(v, cameraMode);
    FIELD(v, orbitDistance);
    FIELD(v, orbitHeight);
    FIELD(v, targetFieldOfView);
    FIELD(v, gunCameraFOV);
    FIELD(v, orbitCameraFOV);
    FIELD(v, orbitY);
    FIELD(v, minOrbitY);
    FIELD(v, maxOrbitY);
    FIELD(v, orbitXSpeed);
    FIELD(v, orbitYSpeed);
  }
  // Before the wall-clip guard, which pulls the placed camera in.
  int ExecutionOrder() const override { return -5; }

  void SetTarget(engine::GameObject& tank);
  void ChangeCamera();
  void ChangeCamera(CameraMode mode);

  engine::Camera* cam() const { return cam_.Get(); }
  engine::GameObject* pivotObject() const { return pivot.Get(); }
  engine::GameObject* currentTank() const { return currentTank_.Get(); }
  Tormund_GunCamera* gunCamera() const { return gunCamera_.Get(); }
  float speed() const { return speed_; }  // km/h along the tank
  int cameraSwitchCount() const { return switchCount_; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void ApplyMode();
  void CameraInputs();

  engine::Ref<engine::Camera> cam_;
  engine::Ref<engine::GameObject> currentTank_;
  engine::Ref<engine::Rigidbody> tankRigid_;
  engine::Ref<Tormund_GunCamera> gunCamera_;
  int switchCount_ = 0;
  float speed_ = 0;
  engine::Ref<engine::GameObject> rig_;  // the camera's own parent, outside the sight
};

}  // namespace game

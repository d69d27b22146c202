#pragma once
// The follow rig of the helicopter, the aircraft, the jetpack and the bikes: a chase view
// that comes in closer with speed and may be orbited by touch, or the package's roadside
// fixed camera, or its cinematic camera. The rig carries this component; its child holds
// the camera.
#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "vehicle/camera/ChaseSteps.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

class Dravik_CinematicCamera;
class Dravik_FixedCamera;

class ChopperCamera final : public engine::Component {
  ENGINE_COMPONENT(ChopperCamera)

 public:
  enum class CameraMode { TPS = 0, FIXED = 1, CINEMATIC = 2 };

  bool isRendering = true;
  engine::Ref<engine::GameObject> playerCar;  // the followed vehicle
  engine::Ref<engine::GameObject> pivot;
  CameraMode cameraMode = CameraMode::TPS;

  bool useOrbitInTPSCameraMode = false;
  bool useFixedCameraMode = false;
  bool useCinematicCameraMode = false;
  bool useAutoChangeCamera = false;  // next mode every 10 s
  bool useOcclusion = true;
  int occlusionLayerMask = -1;  // layers that pull the chase view in

  float TPSDistance = 6.f;         // m, at rest
  float TPSHeight = 2.f;           // m, at rest
  float TPSRotationDamping = 5.f;  // 1/s
  float TPSTiltMaximum = 15.f;     // degrees
  float TPSTiltMultiplier = 2.f;
  float TPSYawAngle = 0.f;    // degrees
  float TPSPitchAngle = 7.f;  // degrees, at rest
  float TPSMinimumFOV = 50.f;  // degrees
  float TPSMaximumFOV = 70.f;  // degrees
  float targetFieldOfView = 60.f;  // degrees
  int direction = 1;  // 1: behind the vehicle looking ahead; anything else: ahead of it looking back

  float minOrbitY = -20.f;  // degrees
  float maxOrbitY = 80.f;   // degrees
  float orbitXSpeed = 7.5f;
  float orbitYSpeed = 5.f;

  // The mode key has its own binding: the flight controls use C for slowing down.
  engine::KeyCode changeCameraKB = engine::KeyCode::V;
  engine::KeyCode lookBackKB = engine::KeyCode::B;

  void Fields(engine::FieldVisitor& v) override;

  void SetTarget(engine::GameObject* target);
  void RemoveTarget();
  void ToggleCamera(bool state) { isRendering = state; }
  void ChangeCamera(CameraMode mode) { cameraMode = mode; }
  // Next mode of the cycle, skipping those switched off or missing from the scene.
  void ChangeCamera();
  void OnDrag(const engine::PointerEventData& data);

  // The share of the rest distance and height kept at `speedKmh`: 1 at rest, 0.75 from 100 km/h.
  static float SpeedShrink(float speedKmh);

  engine::Camera* thisCam() const { return thisCam_.Get(); }
  float tiltAngle() const { return tiltAngle_; }
  float orbitX() const { return orbit_.x; }
  float orbitY() const { return orbit_.y; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void GetTarget();
  // The roadside and cinematic cameras stop watching this rig's vehicle.
  void ReleaseMounts();
  void ResetCamera();
  void UpdateTPS();
  void UpdateOrbit();
  void UpdateFixed();
  void UpdateCinematic();
  // The first solid hit between the target and the rig that is not the target's own.
  bool Obstacle(uint32_t mask, engine::Vec3* point, engine::Vec3* normal) const;
  engine::Transform* PivotTransform() const;

  engine::Ref<engine::Rigidbody> targetRigid_;
  engine::Ref<engine::GameObject> lookedUp_;  // the vehicle targetRigid_ belongs to
  engine::Ref<engine::Camera> thisCam_;
  engine::Ref<Dravik_FixedCamera> fixedCamera_;
  engine::Ref<Dravik_CinematicCamera> cinematicCamera_;

  CameraMode lastCameraMode_ = CameraMode::TPS;
  int modeCounter_ = 0;
  float cameraSpeed_ = 0;
  engine::Vec3 localVelocity_{0.f};  // m/s in the vehicle's frame
  float tiltAngle_ = 0;   // degrees
  chase::Orbit orbit_;
  float autoChangeTimer_ = 0;  // s
  engine::Quat currentRotation_{1, 0, 0, 0};
};

}  // namespace game

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "vehicle/camera/ChaseSteps.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

class Dravik_CarControllerV3;
class Dravik_CinematicCamera;
class Dravik_FixedCamera;
class Dravik_HoodCamera;
class Dravik_Settings;
class Dravik_WheelCamera;

// The camera rig that shows the player's car while driving. The rig object carries this
// component; its child `pivot` holds the camera. In TPS and TOP the rig moves in world
// space; in the other modes it sits at the origin of that mode's mount.
class Dravik_Camera final : public engine::Component {
  ENGINE_COMPONENT(Dravik_Camera)

 public:
  enum class CameraMode { TPS = 0, FPS = 1, WHEEL = 2, FIXED = 3, CINEMATIC = 4, TOP = 5 };
  // Raised with the rig's object each time a rig is enabled.
  static inline engine::Event<engine::GameObject*> OnZelmarCameraSpawned;

  // Modes the cycle may select.
  bool useHoodCameraMode = true;
  bool useWheelCameraMode = true;
  bool useFixedCameraMode = false;
  bool useCinematicCameraMode = false;
  bool useTopCameraMode = false;
  bool useOrbitInTPSCameraMode = false;
  bool useOrbitInHoodCameraMode = false;
  bool useOrthoForTopCamera = false;
  bool useOcclusion = true;
  int occlusionLayerMask = -1;  // layers that pull the chase view in
  bool useAutoChangeCamera = false;  // next mode every 10 s

  engine::Vec3 topCameraAngle{45.f, 45.f, 0.f};  // degrees
  float maximumZDistanceOffset = 10.f;  // m the TOP view aims ahead at speed
  float topCameraDistance = 100.f;      // m

  float TPSDistance = 6.f;          // m
  float TPSHeight = 2.f;            // m
  float TPSHeightDamping = 10.f;
  float TPSRotationDamping = 5.f;   // 1/s
  float TPSTiltMaximum = 15.f;      // degrees
  float TPSTiltMultiplier = 2.f;
  float TPSYawAngle = 0.f;          // degrees
  float TPSPitchAngle = 7.f;        // degrees
  float TPSMinimumFOV = 50.f;       // degrees, at rest
  float TPSMaximumFOV = 70.f;       // degrees, at 150 km/h

  float hoodCameraFOV = 60.f;   // degrees
  float wheelCameraFOV = 60.f;  // degrees
  float minimumOrtSize = 10.f;  // m, TOP at rest
  float maximumOrtSize = 20.f;  // m, TOP at 100 km/h

  float minOrbitY = -20.f;  // degrees
  float maxOrbitY = 80.f;   // degrees
  float orbitXSpeed = 7.5f;
  float orbitYSpeed = 5.f;

  engine::Ref<engine::GameObject> pivot;
  bool IsRearCar = false;  // look back

  bool isRendering = true;
  CameraMode cameraMode = CameraMode::TPS;
  float wantedFOV = 60.f;  // degrees, or the orthographic size in TOP

  void Fields(engine::FieldVisitor& v) override;

  void SetTarget(engine::GameObject* target);
  void RemoveTarget();
  void ToggleCamera(bool state);
  // Next mode of the cycle; nothing without a target.
  void ChangeCamera();
  void ChangeCamera(CameraMode mode);
  void ResetCamToTps();
  void ResetCarPos();
  void OnDrag(const engine::PointerEventData& data);

  Dravik_CarControllerV3* playerCar() const;
  engine::Camera* thisCam() const { return thisCam_.Get(); }
  float tiltAngle() const { return tiltAngle_; }
  float orbitX() const { return orbit_.x; }
  float orbitY() const { return orbit_.y; }
  engine::Vec3 targetPosition() const { return targetPosition_; }

  // The TOP view's follow step; the rig's own position when it cannot be computed.
  engine::Vec3 SmoothApproach(const engine::Vec3& pastPosition, const engine::Vec3& pastTargetPosition,
                              const engine::Vec3& targetPosition, float speed) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void GetTarget();
  void ResetCamera();
  void UpdateTPS();
  void UpdateOrbit();
  void UpdateHood();
  void UpdateWheel();
  void UpdateFixed();
  void UpdateCinematic();
  void UpdateTop();
  void OccludeRay(const engine::Vec3& from);
  bool IsOccluded(const engine::Vec3& from) const;
  // The middle of the car's solid colliders (its position when it has none).
  engine::Vec3 CarCentre() const;
  // Clearance the camera keeps from every collider: the corners of its near plane and a margin.
  float ClipRadius() const;
  // Whether the camera may stand at `point`: no solid collider, the car's own included, within `radius`.
  bool IsClear(const engine::Vec3& point, float radius) const;
  // How far a sphere of `radius` gets from `from` along `direction` before it meets a solid
  // collider of `mask` that is not the car's; at most `distance`.
  float ClearDistance(const engine::Vec3& from, const engine::Vec3& direction, float distance, float radius,
                      uint32_t mask) const;
  // Moves the rig so its camera stands at `position`, looking at `target` when `aim` > 0
  // (0..1: how far the view turns from the mode's own towards the target).
  void PlaceCamera(const engine::Vec3& position, const engine::Vec3& target, float aim);
  bool TargetComplete() const;
  engine::Transform* PivotTransform() const;

  engine::Ref<Dravik_CarControllerV3> playerCar_;
  engine::Ref<engine::Rigidbody> playerRigid_;
  engine::Ref<engine::Camera> thisCam_;
  engine::Ref<Dravik_HoodCamera> hoodCam_;
  engine::Ref<Dravik_WheelCamera> wheelCam_;
  engine::Ref<Dravik_FixedCamera> fixedCam_;
  engine::Ref<Dravik_CinematicCamera> cinematicCam_;

  CameraMode lastCameraMode_ = CameraMode::TPS;
  int cameraSwitchCount_ = 0;
  float playerSpeed_ = 0;               // km/h, smoothed
  engine::Vec3 playerVelocity_{0.f};    // m/s in the car's frame
  float autoChangeTimer_ = 0;           // s
  engine::Vec3 targetPosition_{0.f};
  engine::Vec3 lastCameraPosition_{0.f};
  engine::Vec3 lastTargetPosition_{0.f};
  float topZOffset_ = 0;                // m
  float tiltAngle_ = 0;                 // degrees
  chase::Orbit orbit_;
  engine::Quat orbitRotation_{1, 0, 0, 0};
  engine::Quat currentRotation_{1, 0, 0, 0};
  float occlusionLift_ = 0;             // degrees the view is raised over the car to keep it in sight
};

}  // namespace game

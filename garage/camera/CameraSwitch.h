#pragma once
// The garage's one camera, gliding between four poses: the overview, the orbit round the
// shown car, the driver's seat (the shown car's hood camera, set by car selection) and
// the on-foot character. A request switches the state at once and starts a glide; the
// pose's look-around component is enabled and its UI shown only when the glide ends, so
// the player cannot turn the camera while it moves. A request cancels any other glide
// still under way, so two quick requests never leave the camera stuck between poses.
//
// Scene data ("Garage"), on the camera object beside RotateAroundCar and
// InteriorCameraRotate:
//   ThisCam                 the camera
//   Player                  the garage's on-foot character (optional)
//   GarageCameraPos, RotateAroundPos, InteriorPos, PlayerCustomPos   pose objects
//   IgorneAroundCar         UI hidden near the car; [2] and [3] have roles of their own
//   BackToGaragePosButton, CustomizationPanel, PlayerCustomizationPanel, BuyCarHandlingPanel
// Messages: "GoToGaragePos", "GoToAroundCarPosFromBoongah" (for buttons bound in data).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "garage/camera/CameraState.h"

namespace game {

class InteriorCameraRotate;
class RotateAroundCar;

class CameraSwitch final : public engine::Component {
  ENGINE_COMPONENT(CameraSwitch)

 public:
  static constexpr float kArrivalDistance = 0.01f;  // m
  static constexpr float kGlideFieldOfView = 60;    // degrees, of the garage and interior poses

  engine::Ref<engine::Camera> ThisCam;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> GarageCameraPos;
  engine::Ref<engine::GameObject> RotateAroundPos;
  engine::Ref<engine::GameObject> InteriorPos;
  engine::Ref<engine::GameObject> PlayerCustomPos;
  std::vector<engine::Ref<engine::GameObject>> IgorneAroundCar;
  engine::Ref<engine::GameObject> BackToGaragePosButton;
  engine::Ref<engine::GameObject> CustomizationPanel;
  engine::Ref<engine::GameObject> PlayerCustomizationPanel;
  engine::Ref<engine::GameObject> BuyCarHandlingPanel;
  float moveSpeed = 3.5f;  // fraction of the remaining way per second

  // Written by the tuning screen: the customisation screen is open.
  bool isCustomizeation = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, ThisCam);
    FIELD(v, Player);
    FIELD(v, GarageCameraPos);
    FIELD(v, RotateAroundPos);
    FIELD(v, InteriorPos);
    FIELD(v, PlayerCustomPos);
    FIELD(v, IgorneAroundCar);
    FIELD(v, BackToGaragePosButton);
    FIELD(v, CustomizationPanel);
    FIELD(v, PlayerCustomizationPanel);
    FIELD(v, BuyCarHandlingPanel);
    FIELD(v, moveSpeed);
  }

  void GoToGaragePos();
  void GoToAroundCarPos();
  // The same, from the car dealer's list: the glide back to the overview reopens the list.
  void GoToAroundCarPosFromBoongah();
  void GoToInteriorCarPos();
  void GoToPlayerCustomPos();
  // Switches the look-around components and panels for `cameraState`.
  void SwitchCamera();

  CameraState State() const { return cameraState_; }
  // A glide is under way.
  bool Moving() const { return movingToGarage_ || movingToAroundCar_ || movingToInterior_ || movingToPlayer_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Clears every move flag, so that only the new request's glide runs.
  void StopGlides();
  // One frame of the glide to `pose`; true when it has arrived.
  bool Glide(const engine::GameObject* pose, bool towardsGlideFov);
  void Arrived(CameraState pose);
  static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
  void ShowIgnored(int index);

  engine::Ref<InteriorCameraRotate> interiorRotate_;
  engine::Ref<RotateAroundCar> aroundCarRotate_;
  CameraState cameraState_ = CameraState::Garage;
  bool movingToGarage_ = false;
  bool movingToAroundCar_ = false;
  bool movingToInterior_ = false;
  bool movingToPlayer_ = false;
  bool cameFromInterior_ = false;
  bool fromDealer_ = false;
};

}  // namespace game

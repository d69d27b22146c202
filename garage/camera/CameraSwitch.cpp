/*
 * Drives the garage camera as a small state machine. Each GoTo method clears the old glide, sets
 * the state and one move flag, then calls SwitchCamera for what must change before the move.
 * Update advances the flagged glide every frame and hands over to Arrived, which enables the
 * look-around and shows the panels. Two flags carry history between requests: cameFromInterior_
 * sends the way out of the seat through the orbit view, and fromDealer_ waits until the next
 * arrival at the overview.
 */
#include "garage/camera/CameraSwitch.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "garage/camera/InteriorCameraRotate.h"
#include "garage/camera/RotateAroundCar.h"

namespace game {

namespace m = engine::math;

void CameraSwitch::Awake() {
  interiorRotate_ = GetComponent<InteriorCameraRotate>();
  aroundCarRotate_ = GetComponent<RotateAroundCar>();
  OnMessage("GoToGaragePos", [this] { GoToGaragePos(); });
  OnMessage("GoToAroundCarPosFromBoongah", [this] { GoToAroundCarPosFromBoongah(); });
}

void CameraSwitch::Start() {
  engine::QualitySettings::SetAntiAliasing(0);
  engine::QualitySettings::SetVSyncCount(0);
  engine::QualitySettings::SetTargetFrameRate(60);
  GoToGaragePos();
  SwitchCamera();
  isCustomizeation = false;
}

void CameraSwitch::StopGlides() {
  movingToGarage_ = movingToAroundCar_ = movingToInterior_ = movingToPlayer_ = false;
}

void CameraSwitch::GoToGaragePos() {
  // Out of the seat the camera first backs out to the orbit view.
  if (cameFromInterior_) {
    // GoToAroundCarPos clears cameFromInterior_, so this request ends at the orbit view and it
    // takes another one to reach the overview.
    GoToAroundCarPos();
    return;
  }
  StopGlides();
  cameraState_ = CameraState::Garage;
  movingToGarage_ = true;
  SwitchCamera();
}

void CameraSwitch::GoToAroundCarPos() {
  if (!isCustomizeation) Show(BuyCarHandlingPanel, false);
  StopGlides();
  cameraState_ = CameraState::AroundCar;
  movingToAroundCar_ = true;
  cameFromInterior_ = false;
  SwitchCamera();
}

void CameraSwitch::GoToAroundCarPosFromBoongah() {
  GoToAroundCarPos();
  // Set after the call, and kept through later requests until Arrived reaches the Garage case and
  // clears it.
  fromDealer_ = true;
}

void CameraSwitch::GoToInteriorCarPos() {
  if (interiorRotate_) interiorRotate_->currentRotation = engine::Vec2(0.f);
  StopGlides();
  cameraState_ = CameraState::Interior;
  movingToInterior_ = true;
  cameFromInterior_ = true;
  SwitchCamera();
}

void CameraSwitch::GoToPlayerCustomPos() {
  if (!isCustomizeation) Show(BuyCarHandlingPanel, false);
  StopGlides();
  cameraState_ = CameraState::PlayerCustom;
  movingToPlayer_ = true;
  cameFromInterior_ = false;
  if (Player) Player->transform().SetRotation(m::Identity());
  SwitchCamera();
}

// Hides the back button for whichever pose comes next; Arrived shows it again where it belongs.
// Outside customisation the Garage case also closes both customisation panels and turns the
// character to its 70 degree stance.
void CameraSwitch::SwitchCamera() {
  Show(BackToGaragePosButton, false);
  switch (cameraState_) {
    case CameraState::Garage:
      if (interiorRotate_) interiorRotate_->SetEnabled(false);
      if (aroundCarRotate_) aroundCarRotate_->SetEnabled(false);
      if (!isCustomizeation) {
        Show(CustomizationPanel, false);
        Show(PlayerCustomizationPanel, false);
        if (Player) Player->transform().SetRotation(m::Euler(0, 70, 0));
      }
      break;
    case CameraState::AroundCar:
    case CameraState::PlayerCustom:
      if (interiorRotate_) interiorRotate_->SetEnabled(false);
      for (const auto& object : IgorneAroundCar) Show(object, false);
      break;
    case CameraState::Interior:
      if (aroundCarRotate_) aroundCarRotate_->SetEnabled(false);
      break;
  }
}

void CameraSwitch::Update() {
  // Each request runs StopGlides before raising its own flag, so at most one of these four
  // branches runs a glide in a frame.
  if (movingToGarage_ && Glide(GarageCameraPos.Get(), true)) {
    movingToGarage_ = false;
    Arrived(CameraState::Garage);
  }
  if (movingToAroundCar_ && Glide(RotateAroundPos.Get(), false)) {
    movingToAroundCar_ = false;
    Arrived(CameraState::AroundCar);
  }
  if (movingToInterior_ && Glide(InteriorPos.Get(), true)) {
    movingToInterior_ = false;
    Arrived(CameraState::Interior);
  }
  if (movingToPlayer_ && Glide(PlayerCustomPos.Get(), false)) {
    movingToPlayer_ = false;
    Arrived(CameraState::PlayerCustom);
  }
}

// Covers a fixed share of the remaining way each frame, so the camera slows as it nears the pose.
// At 60 frames a second and moveSpeed 3.5 the share is about 0.058, and a 5 m glide needs about
// 104 frames, or 1.7 s, to come within kArrivalDistance. The distance is measured after the move
// and alone decides arrival; rotation and field of view are not tested.
bool CameraSwitch::Glide(const engine::GameObject* pose, bool towardsGlideFov) {
  // A pose missing from the scene ends the glide where the camera is.
  if (pose == nullptr) return true;
  engine::Transform& self = transform();
  const float step = moveSpeed * engine::Time::DeltaTime();
  const float f = m::Clamp01(step);
  const engine::Vec3 target = pose->transform().Position();
  self.SetPositionAndRotation(self.Position() + (target - self.Position()) * f,
                              m::Slerp(self.Rotation(), pose->transform().Rotation(), step));
  if (towardsGlideFov && ThisCam) ThisCam->fieldOfView += (kGlideFieldOfView - ThisCam->fieldOfView) * f;
  return m::Distance(self.Position(), target) < kArrivalDistance;
}

void CameraSwitch::Arrived(CameraState pose) {
  switch (pose) {
    case CameraState::AroundCar:
      if (aroundCarRotate_) aroundCarRotate_->SetEnabled(true);
      if (isCustomizeation) {
        ShowIgnored(3);
        Show(CustomizationPanel, true);
      } else {
        Show(BackToGaragePosButton, true);
      }
      break;
    case CameraState::Garage:
      // Coming back from the dealer's list reopens that list with only entries 2 and 3 of the
      // hidden UI; an ordinary return shows every entry.
      if (fromDealer_) {
        Show(BuyCarHandlingPanel, true);
        ShowIgnored(2);
        ShowIgnored(3);
        fromDealer_ = false;
      } else {
        for (const auto& object : IgorneAroundCar) Show(object, true);
      }
      break;
    case CameraState::Interior:
      if (!isCustomizeation) Show(BackToGaragePosButton, true);
      if (interiorRotate_) interiorRotate_->SetEnabled(true);
      break;
    case CameraState::PlayerCustom:
      if (isCustomizeation) {
        ShowIgnored(3);
        Show(PlayerCustomizationPanel, true);
      } else {
        Show(BackToGaragePosButton, true);
      }
      break;
  }
}

void CameraSwitch::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// An index past the end of the list is ignored, so a scene with fewer than four entries still
// works.
void CameraSwitch::ShowIgnored(int index) {
  if (index < static_cast<int>(IgorneAroundCar.size())) Show(IgorneAroundCar[static_cast<size_t>(index)], true);
}

}  // namespace game

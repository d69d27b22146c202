/*
 * Update reads the mode key, looks up the target and eases the field of view; LateUpdate then
 * places the rig for the current mode. Changing mode is only a write to cameraMode: LateUpdate
 * compares it with lastCameraMode_ and lets ResetCamera move the rig to its new parent. In the
 * fixed and cinematic modes the rig hangs on another camera's object, which is given the vehicle
 * as its subject and must be released again on a reset, on disabling or when the target is
 * removed.
 */
#include "vehicles/flight/ChopperCamera.h"

#include "engine/assets/LayerTable.h"
#include "engine/core/Find.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/camera/ChaseSteps.h"
#include "vehicle/camera/Dravik_CinematicCamera.h"
#include "vehicle/camera/Dravik_FixedCamera.h"

namespace game {

using engine::Quat;
using engine::Vec3;
namespace math = engine::math;

namespace {
constexpr float kAutoChangeSeconds = 10.f;
constexpr float kCameraSpeedGoal = 20.f;  // what the FOV's speed always eases to
constexpr float kOcclusionMargin = 0.2f;  // m in front of the wall
}  // namespace

void ChopperCamera::Fields(engine::FieldVisitor& v) {
  FIELD(v, isRendering);
  FIELD(v, playerCar);
  FIELD(v, pivot);
  FIELD(v, cameraMode);
  FIELD(v, useOrbitInTPSCameraMode);
  FIELD(v, useFixedCameraMode);
  FIELD(v, useCinematicCameraMode);
  FIELD(v, useAutoChangeCamera);
  FIELD(v, useOcclusion);
  FIELD(v, occlusionLayerMask);
  FIELD(v, TPSDistance);
  FIELD(v, TPSHeight);
  FIELD(v, TPSRotationDamping);
  FIELD(v, TPSTiltMaximum);
  FIELD(v, TPSTiltMultiplier);
  FIELD(v, TPSYawAngle);
  FIELD(v, TPSPitchAngle);
  FIELD(v, TPSMinimumFOV);
  FIELD(v, TPSMaximumFOV);
  FIELD(v, targetFieldOfView);
  FIELD(v, direction);
  FIELD(v, minOrbitY);
  FIELD(v, maxOrbitY);
  FIELD(v, orbitXSpeed);
  FIELD(v, orbitYSpeed);
  FIELD(v, changeCameraKB);
  FIELD(v, lookBackKB);
}

float ChopperCamera::SpeedShrink(float speedKmh) { return chase::SpeedShrink(speedKmh); }

void ChopperCamera::Awake() {
  thisCam_ = GetComponentInChildren<engine::Camera>(true);
  OnMessageOf<engine::GameObject*>("SetTarget", [this](engine::GameObject* target) { SetTarget(target); });
  OnMessageOf<bool>("ToggleCamera", [this](bool state) { ToggleCamera(state); });
  OnMessage("ChangeCamera", [this] { ChangeCamera(); });
}

void ChopperCamera::SetTarget(engine::GameObject* target) {
  playerCar = target;
  GetTarget();
}

void ChopperCamera::RemoveTarget() {
  ReleaseMounts();
  transform().SetParent(nullptr, true);
  playerCar.Reset();
  targetRigid_.Reset();
  lookedUp_.Reset();
}

void ChopperCamera::GetTarget() {
  engine::GameObject* target = playerCar.Get();
  if (target == nullptr) return;
  // A target without a body leaves this empty; Update then comes back here each frame, and
  // LateUpdate returns before placing the view.
  targetRigid_ = target->GetComponent<engine::Rigidbody>();
  lookedUp_ = target;
  fixedCamera_ = engine::FindObjectOfType<Dravik_FixedCamera>();
  cinematicCamera_ = engine::FindObjectOfType<Dravik_CinematicCamera>();
  ResetCamera();
}

engine::Transform* ChopperCamera::PivotTransform() const { return pivot ? &pivot->transform() : nullptr; }

void ChopperCamera::ChangeCamera() {
  // The calls to itself step past a mode that cannot be used and end at the latest on 0, which has
  // no condition. With only the cinematic mode available, a call at 0 tries 1, goes on to 2 and
  // sets CINEMATIC; the next call returns to TPS.
  modeCounter_ = (modeCounter_ + 1) % 3;
  switch (modeCounter_) {
    case 1:
      if (useFixedCameraMode && fixedCamera_) cameraMode = CameraMode::FIXED;
      else ChangeCamera();
      break;
    case 2:
      if (useCinematicCameraMode && cinematicCamera_) cameraMode = CameraMode::CINEMATIC;
      else ChangeCamera();
      break;
    default: cameraMode = CameraMode::TPS; break;
  }
}

void ChopperCamera::OnDrag(const engine::PointerEventData& data) {
  orbit_.Drag(data.delta, orbitXSpeed, orbitYSpeed);
}

void ChopperCamera::ReleaseMounts() {
  if (Dravik_FixedCamera* fixed = fixedCamera_.Get(); fixed != nullptr && fixed->subject) {
    fixed->canTrackNow = false;
    fixed->subject.Reset();
  }
  if (cinematicCamera_) cinematicCamera_->subject.Reset();
}

void ChopperCamera::OnDisable() { ReleaseMounts(); }

// Lets go of both mounts before taking the one the current mode needs, so that no camera goes on
// watching for a mode that has ended. Runs for a newly looked up target and after a mode change.
// Tilt and orbit go back to zero, so old angles do not carry over into the new view.
void ChopperCamera::ResetCamera() {
  // ReleaseMounts passes over a fixed camera that has no subject, so its tracking is switched off
  // here in any case.
  if (fixedCamera_) fixedCamera_->canTrackNow = false;
  ReleaseMounts();
  tiltAngle_ = 0;
  chase::ResetView(thisCam_.Get(), PivotTransform());
  orbit_.x = orbit_.y = 0;
  // The rig sits exactly on the mount as its child, so whatever moves the mount moves the view.
  const auto mountAt = [this](engine::Transform& mount) {
    transform().SetParent(&mount, false);
    transform().SetLocalPosition(Vec3(0.f));
    transform().SetLocalRotation(math::Identity());
  };
  switch (cameraMode) {
    case CameraMode::CINEMATIC:
      if (cinematicCamera_ && cinematicCamera_->pivot) {
        mountAt(cinematicCamera_->pivot->transform());
        cinematicCamera_->subject = playerCar.Get();
      }
      targetFieldOfView = 30.f;
      break;
    case CameraMode::FIXED:
      if (fixedCamera_) {
        mountAt(fixedCamera_->transform());
        fixedCamera_->subject = playerCar.Get();
        fixedCamera_->canTrackNow = true;
      }
      targetFieldOfView = 60.f;
      break;
    case CameraMode::TPS:
      transform().SetParent(nullptr, true);
      targetFieldOfView = TPSMaximumFOV;
      break;
  }
}

void ChopperCamera::Update() {
  if (engine::Input::GetKeyDown(changeCameraKB)) ChangeCamera();
  engine::Camera* cam = thisCam_.Get();
  // Switches the object that holds the camera, not this component, so Update keeps running and can
  // turn the picture on again.
  if (cam != nullptr && cam->gameObject().ActiveSelf() != isRendering) cam->gameObject().SetActive(isRendering);
  if (!isRendering) return;
  // A target set from outside, or switched to another vehicle, is looked up afresh.
  if (!playerCar || !targetRigid_ || lookedUp_.Get() != playerCar.Get()) {
    GetTarget();
    return;
  }
  const float dt = engine::Time::DeltaTime();
  // The share 5 * dt closes a tenth of the gap in a 0.02 s frame: from 0 the value goes to 2, 3.8,
  // 5.42. The clamp keeps a frame longer than 0.2 s from overshooting the goal.
  cameraSpeed_ = math::Lerp(cameraSpeed_, kCameraSpeedGoal, math::Clamp01(5.f * dt));
  // In the vehicle's own frame x is the sideways speed, from which UpdateTPS works out the tilt.
  localVelocity_ = playerCar->transform().InverseTransformDirection(targetRigid_->Velocity());
  if (cam != nullptr) cam->fieldOfView = math::Lerp(cam->fieldOfView, targetFieldOfView, math::Clamp01(5.f * dt));
}

void ChopperCamera::LateUpdate() {
  if (!isRendering || !playerCar || !targetRigid_ || !playerCar->ActiveInHierarchy()) return;
  switch (cameraMode) {
    case CameraMode::TPS:
      UpdateTPS();
      if (useOrbitInTPSCameraMode) UpdateOrbit();
      break;
    case CameraMode::FIXED: UpdateFixed(); break;
    case CameraMode::CINEMATIC: UpdateCinematic(); break;
  }
  // Standing after the switch, this catches UpdateCinematic's fall back to TPS in the same frame.
  // A change made by the timer below is mounted in the next one.
  if (cameraMode != lastCameraMode_) ResetCamera();
  lastCameraMode_ = cameraMode;
  autoChangeTimer_ += engine::Time::DeltaTime();
  if (useAutoChangeCamera && autoChangeTimer_ > kAutoChangeSeconds) {
    autoChangeTimer_ = 0;
    ChangeCamera();
  }
}

void ChopperCamera::UpdateTPS() {
  const engine::Transform& target = playerCar->transform();
  const float dt = engine::Time::DeltaTime();
  const bool orbit = useOrbitInTPSCameraMode;
  const float yaw = (direction == 1 ? 0.f : 180.f) + (orbit ? orbit_.x : 0.f);
  // The order matters: the yaw turns about the vehicle's up axis, then the pitch about the right
  // axis that yaw has already turned. Orbiting up and down therefore stays up and down on the
  // screen, whatever the yaw.
  Quat wantedRotation =
      target.Rotation() * math::AngleAxis(yaw, math::Up()) * math::AngleAxis(orbit ? orbit_.y : 0.f, math::Right());
  // Only the wanted rotation is turned, so the view swings round through the easing below and
  // swings back when the key is let go.
  if (engine::Input::GetKey(lookBackKB)) wantedRotation = wantedRotation * math::AngleAxis(180.f, math::Up());
  currentRotation_ = chase::Ease(currentRotation_, wantedRotation, TPSRotationDamping, dt);
  tiltAngle_ = chase::Tilt(localVelocity_.x, TPSTiltMultiplier, TPSTiltMaximum);
  // SpeedShrink takes km/h, hence the 3.6. A share of 0.75 leaves 4.5 m of a 6 m rest distance.
  const chase::Pose pose{TPSDistance, TPSHeight, TPSPitchAngle, TPSYawAngle, tiltAngle_, TPSTiltMaximum,
                         SpeedShrink(math::Magnitude(targetRigid_->Velocity()) * 3.6f)};
  chase::Place(transform(), thisCam_.Get(), PivotTransform(), target.Position(), currentRotation_, pose, dt);
  // Only sets the goal, replacing the one from ResetCamera; Update eases the camera towards it in
  // the next frame.
  targetFieldOfView = chase::FieldOfView(TPSMinimumFOV, TPSMaximumFOV, cameraSpeed_);

  Vec3 point, normal;
  // Tested after Place, because the ray must end at the rig's new position. On a hit the rig moves
  // to the struck point, lifted off the surface along its normal. A mask of -1 casts to 32 set
  // bits, so it takes in all layers.
  if (useOcclusion && Obstacle(static_cast<uint32_t>(occlusionLayerMask), &point, &normal))
    transform().SetPosition(point + normal * kOcclusionMargin);
}

// Runs after UpdateTPS has read the angles, so what is changed here shows in the next frame. Only
// the up and down angle is limited; sideways the view may go all the way round.
void ChopperCamera::UpdateOrbit() {
  orbit_.y = math::Clamp(orbit_.y, minOrbitY, maxOrbitY);
  orbit_.Settle(cameraSpeed_, engine::Time::DeltaTime());
}

namespace {
// A layer index of 0 gives 0xFFFFFFFE, all bits but the lowest. An unknown name gives a negative
// index, for which the shift would be undefined, so all layers are taken instead.
uint32_t AllButDefault() {
  const int layer = engine::LayerTable::NameToLayer("Default");
  return layer >= 0 && layer < 32 ? ~(1u << layer) : ~0u;
}
}  // namespace

void ChopperCamera::UpdateFixed() {
  if (!fixedCamera_) return;
  // The fixed camera must stand still in the world; under a moving parent it would be carried
  // along, and the rig with it.
  if (fixedCamera_->transform().Parent() != nullptr) fixedCamera_->transform().SetParent(nullptr, true);
  Vec3 point, normal;
  // With the view blocked it is the mount that is told to move; the rig follows as its child.
  if (useOcclusion && Obstacle(AllButDefault(), &point, &normal)) fixedCamera_->ChangePosition();
}

void ChopperCamera::UpdateCinematic() {
  if (!cinematicCamera_) return;
  if (cinematicCamera_->transform().Parent() != nullptr) cinematicCamera_->transform().SetParent(nullptr, true);
  targetFieldOfView = cinematicCamera_->targetFOV;
  Vec3 point, normal;
  // A blocked cinematic view gives way to the chase view; LateUpdate then has ResetCamera take the
  // rig off the mount.
  if (useOcclusion && Obstacle(AllButDefault(), &point, &normal)) cameraMode = CameraMode::TPS;
}

// Reads playerCar unchecked, which LateUpdate has tested before any of the mode updates run. The
// two outputs are written only on a hit, so callers must look at the result first.
bool ChopperCamera::Obstacle(uint32_t mask, Vec3* point, Vec3* normal) const {
  engine::RaycastHit hit;
  if (!chase::FirstObstacle(playerCar->transform().Position(), transform().Position(), mask, &playerCar->transform(),
                            &hit))
    return false;
  *point = hit.point;
  *normal = hit.normal;
  return true;
}

}  // namespace game

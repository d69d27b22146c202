/*
 * Drives the camera rig that films the player's car from one of six modes. Update smooths the
 * car's speed, takes its velocity into the car's frame and eases the field of view towards
 * wantedFOV; LateUpdate then runs the step of the current mode, which places the rig. Code that
 * wants another view just writes cameraMode, and LateUpdate compares it with lastCameraMode_ and
 * calls ResetCamera to remount the rig. TPS and TOP place the rig freely in the world and then let
 * OccludeRay correct it, while the mounted modes take their position from the mount they are
 * parented to.
 */
#include "vehicle/camera/Dravik_Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/LayerTable.h"
#include "engine/core/Find.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/QualitySettings.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/camera/ChaseSteps.h"
#include "vehicle/camera/Dravik_CameraConfig.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/camera/Dravik_CinematicCamera.h"
#include "vehicle/camera/Dravik_FixedCamera.h"
#include "vehicle/camera/Dravik_HoodCamera.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicle/settings/Dravik_Settings.h"
#include "vehicle/camera/Dravik_WheelCamera.h"

namespace game {

using engine::Quat;
using engine::Vec3;
namespace math = engine::math;

namespace {

constexpr float kAutoChangeSeconds = 10.f;
constexpr float kLiftStep = 10.f;         // degrees between the heights tried over the car
constexpr float kMaxElevation = 85.f;     // degrees above the horizon: the highest view over the car
constexpr float kLiftSettleRate = 60.f;   // degrees per second the raised view comes back down
constexpr float kLiftFullAim = 20.f;      // degrees of lift from which the view looks straight at the car

// Equal within 1e-5 per the length of the difference, since the bound is on the squared length.
bool SameVector(const Vec3& a, const Vec3& b) { return math::SqrMagnitude(a - b) < 1e-10f; }

}  // namespace

// The state of a running view, such as cameraMode, isRendering, wantedFOV and the references to
// the car and its mounts, is not listed here.
void Dravik_Camera::Fields(engine::FieldVisitor& v) {
  FIELD(v, useHoodCameraMode);
  FIELD(v, useWheelCameraMode);
  FIELD(v, useFixedCameraMode);
  FIELD(v, useCinematicCameraMode);
  FIELD(v, useTopCameraMode);
  FIELD(v, useOrbitInTPSCameraMode);
  FIELD(v, useOrbitInHoodCameraMode);
  FIELD(v, useOrthoForTopCamera);
  FIELD(v, useOcclusion);
  FIELD(v, occlusionLayerMask);
  FIELD(v, useAutoChangeCamera);
  FIELD(v, topCameraAngle);
  FIELD(v, maximumZDistanceOffset);
  FIELD(v, topCameraDistance);
  FIELD(v, TPSDistance);
  FIELD(v, TPSHeight);
  FIELD(v, TPSHeightDamping);
  FIELD(v, TPSRotationDamping);
  FIELD(v, TPSTiltMaximum);
  FIELD(v, TPSTiltMultiplier);
  FIELD(v, TPSYawAngle);
  FIELD(v, TPSPitchAngle);
  FIELD(v, TPSMinimumFOV);
  FIELD(v, TPSMaximumFOV);
  FIELD(v, hoodCameraFOV);
  FIELD(v, wheelCameraFOV);
  FIELD(v, minimumOrtSize);
  FIELD(v, maximumOrtSize);
  FIELD(v, minOrbitY);
  FIELD(v, maxOrbitY);
  FIELD(v, orbitXSpeed);
  FIELD(v, orbitYSpeed);
  FIELD(v, pivot);
  FIELD(v, IsRearCar);
}

void Dravik_Camera::Awake() {
  engine::QualitySettings::SetAntiAliasing(0);
  engine::QualitySettings::SetVSyncCount(0);
  engine::QualitySettings::SetTargetFrameRate(60);
  thisCam_ = GetComponentInChildren<engine::Camera>(true);
  // A far clip that is missing from the save (reads 0) or not beyond the near clip would
  // make no view at all; the camera keeps its own then.
  const float far = DATA::GetFloat(SavedKeys::kCameraFar);
  if (thisCam_ && std::isfinite(far) && far > thisCam_->nearClipPlane) thisCam_->farClipPlane = far;
  // These names are the contract with whoever sends the messages: renaming a method is harmless,
  // renaming a string cuts the sender off.
  OnMessageOf<engine::GameObject*>("SetTarget", [this](engine::GameObject* target) { SetTarget(target); });
  OnMessageOf<bool>("ToggleCamera", [this](bool state) { ToggleCamera(state); });
  OnMessage("ChangeCamera", [this] { ChangeCamera(); });
  OnMessage("ResetCarPos", [this] { ResetCarPos(); });
}

void Dravik_Camera::OnEnable() {
  // The scene's registry may be made later by its first caller; a rig announced before
  // then would never be known, so the rig makes sure there is one to hear it.
  Dravik_SceneManager::Instance();
  if (OnZelmarCameraSpawned.HandlerCount() > 0) OnZelmarCameraSpawned.Invoke(&gameObject());
  // SmoothApproach works from the previous frame's positions, so both start from where the rig
  // stands now.
  lastCameraPosition_ = lastTargetPosition_ = transform().Position();
}

// A null target clears the car, GetTarget then returns at once, and LateUpdate stops following
// because TargetComplete fails.
void Dravik_Camera::SetTarget(engine::GameObject* target) {
  playerCar_ = target ? target->GetComponent<Dravik_CarControllerV3>() : nullptr;
  GetTarget();
}

// In a mounted mode the rig is a child of its mount, so it is detached before the references go.
// The mode is left as it is; the next GetTarget mounts the rig again through ResetCamera.
void Dravik_Camera::RemoveTarget() {
  transform().SetParent(nullptr, true);
  playerCar_.Reset();
  playerRigid_.Reset();
}

Dravik_CarControllerV3* Dravik_Camera::playerCar() const { return playerCar_.Get(); }

void Dravik_Camera::ToggleCamera(bool state) { isRendering = state; }

// Collects what the modes need from the car and the scene. Update calls it again each frame while
// the car or its Rigidbody is missing, so a target that is not ready yet is picked up later.
void Dravik_Camera::GetTarget() {
  Dravik_CarControllerV3* car = playerCar_.Get();
  if (car == nullptr) return;
  // The car's own config replaces the rig's chase distance and height.
  if (const auto* config = car->GetComponent<Dravik_CameraConfig>()) {
    TPSDistance = config->distance;
    TPSHeight = config->height;
  }
  playerRigid_ = car->GetComponent<engine::Rigidbody>();
  hoodCam_ = car->GetComponentInChildren<Dravik_HoodCamera>();
  wheelCam_ = car->GetComponentInChildren<Dravik_WheelCamera>();
  fixedCam_ = engine::FindObjectOfType<Dravik_FixedCamera>();
  cinematicCam_ = engine::FindObjectOfType<Dravik_CinematicCamera>();
  // Has to come last: ResetCamera parents the rig to the mounts found just above.
  ResetCamera();
}

// LateUpdate's gate for the mode steps, which use playerCar_ and playerRigid_ without checking
// them again. A car that is switched off also stops the view.
bool Dravik_Camera::TargetComplete() const {
  const Dravik_CarControllerV3* car = playerCar_.Get();
  return car != nullptr && playerRigid_ && car->gameObject().ActiveInHierarchy();
}

engine::Transform* Dravik_Camera::PivotTransform() const { return pivot ? &pivot->transform() : nullptr; }

void Dravik_Camera::Update() {
  engine::Camera* cam = thisCam_.Get();
  if (cam != nullptr) {
    // The camera's object is switched, not the rig's, so this Update keeps running and can turn
    // the picture on again when isRendering returns.
    engine::GameObject& camObject = cam->gameObject();
    if (isRendering && !camObject.ActiveSelf()) camObject.SetActive(true);
    if (!isRendering) {
      if (camObject.ActiveSelf()) camObject.SetActive(false);
      return;
    }
  } else if (!isRendering) {
    return;
  }
  if (!playerCar_ || !playerRigid_) {
    GetTarget();
    return;
  }
  const float dt = engine::Time::DeltaTime();
  // Moves a share dt * 5 of the gap each frame, about 8% at 60 frames per second, so jumps in the
  // car's speed do not reach the field of view or the TOP offset directly.
  playerSpeed_ = math::Lerp(playerSpeed_, playerCar_->speed, dt * 5.f);
  // In the car's frame x is the sideways speed, which the TPS lean and the hood view's slide read.
  playerVelocity_ = playerCar_->transform().InverseTransformDirection(playerRigid_->Velocity());
  if (cam != nullptr) cam->fieldOfView = math::Lerp(cam->fieldOfView, wantedFOV, dt * 5.f);
}

void Dravik_Camera::LateUpdate() {
  // A rig switched off stops following too.
  if (!isRendering || !TargetComplete()) return;
  switch (cameraMode) {
    case CameraMode::TPS:
      UpdateTPS();
      if (useOrbitInTPSCameraMode) UpdateOrbit();
      break;
    case CameraMode::FPS:
      UpdateHood();
      if (useOrbitInHoodCameraMode) UpdateOrbit();
      break;
    case CameraMode::WHEEL: UpdateWheel(); break;
    case CameraMode::FIXED: UpdateFixed(); break;
    case CameraMode::CINEMATIC: UpdateCinematic(); break;
    case CameraMode::TOP: UpdateTop(); break;
  }
  // Compared after the mode's step because UpdateWheel and UpdateCinematic may fall back to TPS
  // themselves; the rig is then unmounted within the same frame. A change made further down is
  // noticed in the next LateUpdate.
  if (cameraMode != lastCameraMode_) ResetCamera();
  lastCameraMode_ = cameraMode;

  // Only the automatic change sets this timer back to zero; a change by key leaves it running.
  autoChangeTimer_ += engine::Time::DeltaTime();
  const Dravik_Settings* settings = Dravik_Settings::Instance();
  if (settings != nullptr && engine::Input::GetKeyDown(settings->changeCameraKB)) ChangeCamera();
  if (useAutoChangeCamera && autoChangeTimer_ > kAutoChangeSeconds) {
    autoChangeTimer_ = 0;
    ChangeCamera();
  }
}

// Steps to the next mode that is enabled and has its mount, calling itself to skip the others. The
// recursion ends at the latest at 0, since TPS has no condition. With the default switches and
// both car mounts present the cycle is TPS, FPS, WHEEL, and then 3, 4 and 5 are skipped back to
// TPS.
void Dravik_Camera::ChangeCamera() {
  // The cycle reads the target's mounts; a rig without a car has nothing to switch to.
  if (!playerCar_) return;
  cameraSwitchCount_ = (cameraSwitchCount_ + 1) % 6;
  switch (cameraSwitchCount_) {
    case 0: cameraMode = CameraMode::TPS; break;
    case 1:
      if (useHoodCameraMode && hoodCam_) cameraMode = CameraMode::FPS;
      else ChangeCamera();
      break;
    case 2:
      if (useWheelCameraMode && wheelCam_) cameraMode = CameraMode::WHEEL;
      else ChangeCamera();
      break;
    case 3:
      if (useFixedCameraMode && fixedCam_) cameraMode = CameraMode::FIXED;
      else ChangeCamera();
      break;
    case 4:
      if (useCinematicCameraMode && cinematicCam_) cameraMode = CameraMode::CINEMATIC;
      else ChangeCamera();
      break;
    case 5:
      if (useTopCameraMode) cameraMode = CameraMode::TOP;
      else ChangeCamera();
      break;
    default: break;
  }
}

// Only records the wish, without checking the mode's switch or mount; the remounting follows in
// LateUpdate.
void Dravik_Camera::ChangeCamera(CameraMode mode) { cameraMode = mode; }

void Dravik_Camera::ResetCamToTps() { cameraMode = CameraMode::TPS; }

void Dravik_Camera::ResetCarPos() {
  if (Dravik_CarControllerV3* car = playerCar_.Get()) car->ResetCarFromButton();
}

// The angles gather in orbit_ whatever the mode is; they turn the view only where that mode's
// orbit switch is on.
void Dravik_Camera::OnDrag(const engine::PointerEventData& data) {
  orbit_.Drag(data.delta, orbitXSpeed, orbitYSpeed);
}

// Puts the rig in the starting state of cameraMode: carried-over lean, orbit and occlusion lift
// are cleared, the rig is parented or freed, and wantedFOV is set. The field of view itself is not
// snapped; Update eases it there.
void Dravik_Camera::ResetCamera() {
  // Tracking is stopped for every mode first and allowed again only in the FIXED case, so leaving
  // FIXED needs no step of its own.
  if (fixedCam_) fixedCam_->canTrackNow = false;
  tiltAngle_ = 0;
  chase::ResetView(thisCam_.Get(), PivotTransform());
  lastCameraPosition_ = transform().Position();
  lastTargetPosition_ = targetPosition_;
  orbit_.x = orbit_.y = 0;
  occlusionLift_ = 0;

  // Makes the rig a child of the mount and zeroes its local pose, so it sits exactly on the mount
  // and moves with it.
  const auto mountAt = [this](engine::Transform* mount) {
    transform().SetParent(mount, false);
    transform().SetLocalPosition(Vec3(0.f));
    transform().SetLocalRotation(math::Identity());
  };
  switch (cameraMode) {
    case CameraMode::TPS:
      transform().SetParent(nullptr, true);
      wantedFOV = TPSMaximumFOV;
      break;
    case CameraMode::FPS:
      if (hoodCam_) mountAt(&hoodCam_->transform());
      wantedFOV = hoodCameraFOV;
      break;
    case CameraMode::WHEEL:
      if (wheelCam_) mountAt(&wheelCam_->transform());
      wantedFOV = wheelCameraFOV;
      break;
    case CameraMode::FIXED:
      if (fixedCam_) {
        mountAt(&fixedCam_->transform());
        fixedCam_->canTrackNow = true;
      }
      wantedFOV = 60.f;
      break;
    case CameraMode::CINEMATIC:
      if (cinematicCam_ && cinematicCam_->pivot) mountAt(&cinematicCam_->pivot->transform());
      wantedFOV = 30.f;
      break;
    case CameraMode::TOP: {
      transform().SetParent(nullptr, true);
      // In TOP this value is also the orthographic size, so it starts from the size at rest.
      wantedFOV = minimumOrtSize;
      if (engine::Transform* p = PivotTransform()) {
        p->SetLocalPosition(Vec3(0.f));
        p->SetLocalRotation(math::Identity());
      }
      if (Dravik_CarControllerV3* car = playerCar_.Get()) {
        const Vec3 carPosition = car->transform().Position();
        targetPosition_ = carPosition + car->transform().Forward() * topZOffset_;
        // The follow starts from the car itself. Setting both last positions with it keeps
        // SmoothApproach from measuring a leap from wherever the previous mode left them.
        transform().SetPosition(carPosition);
        lastCameraPosition_ = carPosition;
        lastTargetPosition_ = targetPosition_;
      }
      break;
    }
  }
}

void Dravik_Camera::UpdateTPS() {
  const engine::Transform& car = playerCar_->transform();
  const float dt = engine::Time::DeltaTime();
  // Looking back leaves no room for the orbit.
  if (IsRearCar) orbit_.x = orbit_.y = 0;

  const float yaw = (IsRearCar ? 180.f : 0.f) + (useOrbitInTPSCameraMode ? orbit_.x : 0.f);
  const float pitch = useOrbitInTPSCameraMode ? orbit_.y : 0.f;
  // The yaw is applied before the pitch, so the pitch tips about the right axis of the already
  // turned view.
  Quat wantedRotation = car.Rotation() * math::AngleAxis(yaw, math::Up()) * math::AngleAxis(pitch, math::Right());
  const Dravik_Settings* settings = Dravik_Settings::Instance();
  if (settings != nullptr && engine::Input::GetKey(settings->lookBackKB)) {
    // A further half turn on top of the yaw: with IsRearCar set as well the two make 360 degrees
    // and the view faces forward again.
    wantedRotation = wantedRotation * math::AngleAxis(180.f, math::Up());
  }
  currentRotation_ = chase::Ease(currentRotation_, wantedRotation, TPSRotationDamping, dt);
  tiltAngle_ = chase::Tilt(playerVelocity_.x, TPSTiltMultiplier, TPSTiltMaximum);
  // The factor 3.6 turns m/s into km/h for SpeedShrink: 27.8 m/s is about 100 km/h, where 0.75 of
  // the distance and height is kept. The Rigidbody's velocity is used here, not the smoothed
  // playerSpeed_.
  const chase::Pose pose{TPSDistance, TPSHeight, TPSPitchAngle, TPSYawAngle, tiltAngle_, TPSTiltMaximum,
                         chase::SpeedShrink(math::Magnitude(playerRigid_->Velocity()) * 3.6f)};
  targetPosition_ = chase::Place(transform(), thisCam_.Get(), PivotTransform(), car.Position(), currentRotation_, pose, dt);
  lastCameraPosition_ = transform().Position();
  lastTargetPosition_ = targetPosition_;

  // 55 to 75 degrees with the defaults: 5 above the range the settings name.
  wantedFOV = chase::FieldOfView(TPSMinimumFOV, TPSMaximumFOV, playerSpeed_);

  // Has to follow Place, since it starts from the position the camera was just given. The last
  // positions are stored before it, so they hold the unobstructed view.
  if (useOcclusion) OccludeRay(CarCentre());
}

// Bounds the vertical orbit, turns both angles into the rotation UpdateHood reads, and only then
// lets Settle bring them back behind the car.
void Dravik_Camera::UpdateOrbit() {
  orbit_.y = math::Clamp(orbit_.y, minOrbitY, maxOrbitY);
  orbitRotation_ = math::Euler(orbit_.y, orbit_.x, 0.f);
  orbit_.Settle(playerSpeed_, engine::Time::DeltaTime());
}

// Only rotations are eased here; the position comes from the hood mount the rig is parented to.
void Dravik_Camera::UpdateHood() {
  const float dt = engine::Time::DeltaTime();
  transform().SetRotation(math::Lerp(transform().Rotation(), playerCar_->transform().Rotation() * orbitRotation_, dt * 5.f));
  if (engine::Camera* cam = thisCam_.Get()) {
    // The sideways speed in m/s is taken directly as degrees of yaw: sliding at 4 m/s turns the
    // camera 4 degrees, and from 25 m/s on it stays at 25.
    const Quat slide = math::Euler(0.f, math::Clamp(playerVelocity_.x, -25.f, 25.f), 0.f);
    cam->transform().SetLocalRotation(math::Lerp(cam->transform().LocalRotation(), slide, dt * 3.f));
  }
}

// Once something stands between the car and the rig the wheel view gives way to TPS; LateUpdate
// sees the changed mode right after this step.
void Dravik_Camera::UpdateWheel() {
  if (useOcclusion && IsOccluded(playerCar_->transform().Position())) cameraMode = CameraMode::TPS;
}

void Dravik_Camera::UpdateFixed() {
  if (!fixedCam_) return;
  // The mount is taken out of its parent so that it does not get carried along; the rig stays the
  // mount's child.
  if (fixedCam_->transform().Parent() != nullptr) fixedCam_->transform().SetParent(nullptr, true);
  if (useOcclusion && IsOccluded(playerCar_->transform().Position())) fixedCam_->ChangePosition();
}

void Dravik_Camera::UpdateCinematic() {
  if (!cinematicCam_) return;
  if (cinematicCam_->transform().Parent() != nullptr) cinematicCam_->transform().SetParent(nullptr, true);
  // Replaces the 30 degrees from ResetCamera with the value the cinematic camera asks for, read
  // anew each frame.
  wantedFOV = cinematicCam_->targetFOV;
  if (useOcclusion && IsOccluded(playerCar_->transform().Position())) cameraMode = CameraMode::TPS;
}

void Dravik_Camera::UpdateTop() {
  const engine::Transform& car = playerCar_->transform();
  targetPosition_ = car.Position() + car.Forward() * topZOffset_;
  engine::Camera* cam = thisCam_.Get();
  if (cam != nullptr) cam->orthographic = useOrthoForTopCamera;
  // Share of full speed, capped at 100 km/h. With the defaults 70 km/h gives 0.7: the view aims 7
  // m ahead and the size is 10 + 10 * 0.7 = 17.
  const float s = std::min(std::fabs(playerSpeed_) / 100.f, 1.f);
  topZOffset_ = maximumZDistanceOffset * s;
  wantedFOV = minimumOrtSize + (maximumOrtSize - minimumOrtSize) * s;
  if (cam != nullptr) cam->orthographicSize = wantedFOV;
  // The follow rate is half the speed, 25 at 50 km/h. The floor of 0.1 matters at standstill,
  // because SmoothApproach does not move the rig at all for a rate of 0.
  transform().SetPosition(SmoothApproach(lastCameraPosition_, lastTargetPosition_, targetPosition_,
                                         std::max(std::fabs(playerSpeed_ * 0.5f), 0.1f)));
  transform().SetRotation(math::Euler(topCameraAngle));
  // Stored before OccludeRay shifts the rig, so the next step continues the smooth path and not
  // the dodged position.
  lastCameraPosition_ = transform().Position();
  lastTargetPosition_ = targetPosition_;
  if (engine::Transform* p = PivotTransform()) p->SetLocalPosition(Vec3(0.f, 0.f, -topCameraDistance));
  if (useOcclusion) OccludeRay(CarCentre());
}

Vec3 Dravik_Camera::SmoothApproach(const Vec3& pastPosition, const Vec3& pastTargetPosition, const Vec3& target,
                                   float speed) const {
  const Vec3 here = transform().Position();
  const Vec3 zero(0.f);
  // While the game is paused the frame time is 0 and t would be only 0.00001, which would blow v
  // up.
  if (engine::Time::TimeScale() == 0.f || speed == 0.f || !std::isfinite(speed)) return here;
  // A zero vector counts as a position not yet set, so the rig waits where it is.
  if (SameVector(pastPosition, zero) || SameVector(pastTargetPosition, zero) || SameVector(target, zero)) return here;
  const float t = engine::Time::DeltaTime() * speed + 0.00001f;
  const Vec3 v = (target - pastTargetPosition) / t;
  const Vec3 f = pastPosition - pastTargetPosition + v;
  const Vec3 result = target - v + f * std::exp(-t);
  if (SameVector(result, zero) || !math::IsFinite(result)) return here;
  return result;
}

// Keeps the car in sight with the camera outside every collider. A sphere as wide as the
// near plane travels from the car's centre towards where the mode puts the camera; the
// camera stops where it would touch something. When that is against or inside the car
// (reversed into a wall, spun against one, tipped below a kerb), the view rises over the car
// in steps until it is clear, looking down at it, and settles back as room returns.
void Dravik_Camera::OccludeRay(const Vec3& from) {
  engine::Camera* cam = thisCam_.Get();
  if (cam == nullptr) return;
  const uint32_t mask = static_cast<uint32_t>(occlusionLayerMask);
  const float radius = ClipRadius();
  Vec3 offset = cam->transform().Position() - from;
  float distance = math::Magnitude(offset);
  // A camera nearly on the car's centre gives no usable direction, so the search starts straight
  // above it at one radius.
  if (distance < radius) {
    offset = math::Up() * radius;
    distance = radius;
  }
  Vec3 flat(offset.x, 0.f, offset.z);
  const float flatLength = math::Magnitude(flat);
  // Without a horizontal part there is no heading to keep, and dividing by its length would fail;
  // the side behind the car is taken.
  flat = flatLength > 1e-4f ? flat / flatLength : -playerCar_->transform().Forward();
  const float elevation = std::atan2(offset.y, flatLength) * math::kRad2Deg;
  // Gives the spot reached when the view is raised by `lift` degrees, keeping its heading and the
  // distance the mode wanted unless the sweep is stopped earlier.
  const auto viewFrom = [&](float lift) {
    const float a = std::min(elevation + lift, kMaxElevation) * math::kDeg2Rad;
    const Vec3 direction = flat * std::cos(a) + math::Up() * std::sin(a);
    return from + direction * ClearDistance(from, direction, distance, radius, mask);
  };

  // Lifts start at 0, so a negative value means that no height has been found.
  float needed = -1.f;
  Vec3 spot = from;
  // The bound lies one step over the maximum so that the highest view is tried too: from 20
  // degrees the heights are 20, 30 and so on to 80, then 90 cut to 85.
  for (float lift = 0.f; elevation + lift < kMaxElevation + kLiftStep; lift += kLiftStep) {
    spot = viewFrom(lift);
    // The sweep passes through the car's own colliders, but IsClear counts them; this is what
    // rejects a spot pressed against the car and makes the view rise.
    if (IsClear(spot, radius)) {
      needed = lift;
      break;
    }
  }
  if (needed < 0.f) {
    // Nowhere clear within reach (a roof overhead): straight above the car as far as it goes.
    spot = from + math::Up() * ClearDistance(from, math::Up(), distance, radius, mask);
    needed = kMaxElevation - elevation;
  }
  // Up at once, down gently, so the view does not jump between heights as the car moves.
  const float dt = engine::Time::DeltaTime();
  // At 60 degrees per second a lift of 30 that is no longer needed is gone after half a second.
  occlusionLift_ = needed >= occlusionLift_ ? needed : std::max(needed, occlusionLift_ - kLiftSettleRate * dt);
  // While the lift is still coming down, the raised spot is used only if it is clear itself;
  // otherwise the spot found for the needed lift stands.
  if (occlusionLift_ > needed) {
    const Vec3 settling = viewFrom(occlusionLift_);
    if (IsClear(settling, radius)) spot = settling;
  }
  // If the camera already stands there, within 0.1 mm, the rotation the mode gave is left alone as
  // well.
  if (math::SqrMagnitude(spot - cam->transform().Position()) < 1e-8f) return;
  // A lift of 10 degrees turns the view halfway to the car, 20 or more fully, so the aim does not
  // snap when the lift begins.
  PlaceCamera(spot, from, math::Clamp(occlusionLift_ / kLiftFullAim, 0.f, 1.f));
}

void Dravik_Camera::PlaceCamera(const Vec3& position, const Vec3& target, float aim) {
  engine::Camera* cam = thisCam_.Get();
  if (cam == nullptr) return;
  if (aim > 0.f && math::SqrMagnitude(target - position) > 1e-6f) {
    // The rig turns so the camera (below it, at its own local rotation) faces the target.
    const Quat toCamera = math::Inverse(transform().Rotation()) * cam->transform().Rotation();
    const Quat look = math::LookRotation(target - position) * math::Inverse(toCamera);
    transform().SetRotation(math::Lerp(transform().Rotation(), look, aim));
  }
  // Comes after the turn, because turning the rig swings the camera around it; the remaining gap
  // is measured from where the camera is now.
  transform().SetPosition(transform().Position() + (position - cam->transform().Position()));
}

// Needs a car: playerCar_ is used unchecked, which holds for the mode steps behind TargetComplete.
Vec3 Dravik_Camera::CarCentre() const {
  const Dravik_CarControllerV3* car = playerCar_.Get();
  bool any = false;
  Vec3 lo(0.f), hi(0.f);
  for (const engine::Collider* c : car->GetComponentsInChildren<engine::Collider>()) {
    if (c->isTrigger || !c->IsActiveAndEnabled()) continue;
    // The first collider sets both corners by itself; merging it with the initial zeros would
    // stretch the box to the world origin.
    lo = any ? glm::min(lo, c->BoundsMin()) : c->BoundsMin();
    hi = any ? glm::max(hi, c->BoundsMax()) : c->BoundsMax();
    any = true;
  }
  return any ? (lo + hi) * 0.5f : car->transform().Position();
}

// The distance from the camera to a corner of its near plane, plus 0.05. A near plane at 0.3 with
// 60 degrees and an aspect of 16:9 has half sides 0.173 and 0.308, which gives 0.46 + 0.05 = 0.51.
// It uses the current field of view, so it grows as the view widens.
float Dravik_Camera::ClipRadius() const {
  const engine::Camera* cam = thisCam_.Get();
  if (cam == nullptr) return 0.5f;
  const float halfHeight = cam->nearClipPlane * std::tan(cam->fieldOfView * 0.5f * math::kDeg2Rad);
  const float halfWidth = halfHeight * cam->Aspect();
  return std::sqrt(cam->nearClipPlane * cam->nearClipPlane + halfHeight * halfHeight + halfWidth * halfWidth) + 0.05f;
}

// Looks at every layer, unlike the sweep, which keeps to occlusionLayerMask.
bool Dravik_Camera::IsClear(const Vec3& point, float radius) const {
  for (const engine::Collider* c : engine::PhysicsWorld::Current().OverlapSphere(
           point, radius, ~0u, engine::QueryTriggerInteraction::Ignore)) {
    if (c != nullptr && !c->isTrigger) return false;
  }
  return true;
}

float Dravik_Camera::ClearDistance(const Vec3& from, const Vec3& direction, float distance, float radius,
                                   uint32_t mask) const {
  const engine::Transform& car = playerCar_->transform();
  for (const auto& hit : engine::PhysicsWorld::Current().SphereCastAll(from, radius, direction, distance, mask,
                                                                      engine::QueryTriggerInteraction::Ignore)) {
    if (hit.collider == nullptr || hit.collider->isTrigger || hit.collider->transform().IsChildOf(car)) continue;
    // Returns at the first hit that counts, so the result relies on the hits being ordered from
    // near to far.
    return hit.distance;
  }
  return distance;
}

bool Dravik_Camera::IsOccluded(const Vec3& from) const {
  uint32_t mask = ~0u;
  const Dravik_Settings* settings = Dravik_Settings::Instance();
  // A vehicle layer name that names no layer leaves every layer in.
  const int vehicleLayer = settings ? engine::LayerTable::NameToLayer(settings->DravikLayer) : -1;
  // Clears the one bit of the vehicle layer, so for layer 9 every bit but bit 9 stays set. The
  // range check keeps the shift within the 32 bits of the mask.
  if (vehicleLayer >= 0 && vehicleLayer < 32) mask &= ~(1u << vehicleLayer);
  engine::RaycastHit hit;
  // Tests a thin line to the rig's position, not a sphere to the camera as OccludeRay does; the
  // hit itself is not used.
  return chase::FirstObstacle(from, transform().Position(), mask, &playerCar_->transform(), &hit);
}

}  // namespace game

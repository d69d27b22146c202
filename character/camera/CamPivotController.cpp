/*
 * Turns look input into a pivot rotation, moves the pivot after its target and places the child
 * camera behind it. Update changes the angles, FixedUpdate the pivot's position, and LateUpdate
 * then builds the camera's position from both. rotxtarget is the pitch asked for and rotX the
 * pitch shown, which leaves room for recoil that fades by itself. Aiming is written in LateUpdate
 * and read by the next Update. Slow motion runs beside this: DoSlowMotion lowers the time scale,
 * Update raises it, and DisableSlowmotion ends it and may start the reload.
 */
#include "character/camera/CamPivotController.h"

#include "character/controller/ThirdPersonController.h"
#include "character/hud/GameManagerAndUI.h"
#include "character/input/QuennetInput.h"
#include "character/vehicle/Vehicle.h"
#include "character/weapons/Weapon.h"
#include "engine/core/Find.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "shell/flow/LoadingScript.h"
#include "shell/flow/StopGame.h"

namespace game {

namespace math = engine::math;
using engine::Time;
using engine::Vec3;

void CamPivotController::Fields(engine::FieldVisitor& v) {
  FIELD(v, PlayerTarget);
  FIELD(v, mCamera);
  FIELD(v, MovementSpeed);
  FIELD(v, CameraShakeWhenShooting);
  FIELD(v, CameraShakeSensibility);
  FIELD(v, CameraCollisionLayer);
  FIELD(v, CameraCollisionDrivingLayer);
  FIELD(v, RotationSpeed);
  FIELD(v, Distance);
  FIELD(v, IsArmedDistance);
  FIELD(v, FPS_Limit);
  FIELD(v, TargetHeight);
  FIELD(v, X_adjust);
  FIELD(v, Y_adjust);
  FIELD(v, DistanceCarDriving);
  FIELD(v, DistanceMotocycleDriving);
  FIELD(v, TargetHeightDriving);
  FIELD(v, X_adjustDriving);
  FIELD(v, Y_adjustDriving);
  FIELD(v, Z_adjustDriving);
  FIELD(v, VehicleCameraAutoRotation);
  FIELD(v, MinRotation);
  FIELD(v, MaxRotation);
  FIELD(v, EnableSlowmotion);
}

void CamPivotController::OnEnable() {
  mCamera = GetComponentInChildren<engine::Camera>(true);
}

void CamPivotController::Start() {
  if (!mCamera) mCamera = GetComponentInChildren<engine::Camera>(true);
  if (mCamera) DefaultFieldOfView = mCamera->fieldOfView;
  if (auto* game = engine::FindObjectOfType<GameManagerAndUI>(true)) IsMobile = game->IsMobile;
  if (!PlayerTarget) PlayerTarget = engine::FindObjectOfType<ThirdPersonController>(true);
  if (PlayerTarget) rotY = PlayerTarget->transform().EulerAngles().y;
  if (!IsMobile) {
    engine::Input::SetCursorLockState(engine::CursorLockMode::Locked);
    engine::Input::SetCursorVisible(false);
  }
}

void CamPivotController::Shake(float amount) {
  // The kick goes into rotX and not rotxtarget, so Update pulls it back. With the default 0.5, an
  // amount of 2 adds 1 degree; at a 0.02 s physics step the next frame leaves 0.4 of it.
  if (CameraShakeWhenShooting) rotX += CameraShakeSensibility * amount;
}

void CamPivotController::DoSlowMotion(float factor, float length) {
  SlowDownFactor = factor;
  SlowDownLenght = length;
  Time::SetTimeScale(factor);
  // The scale must be set first, as it is read back here: a factor of 0.1 gives a step of 0.002 s,
  // still 50 steps per real second.
  Time::SetFixedDeltaTime(kNormalStep * Time::TimeScale());
  Invoke("DisableSlowmotion", length * 0.4f, [this] { DisableSlowmotion(); });
}

// Slow motion ends by giving time back alone; only a death goes on to load the map again,
// and only once however many slow motions ran.
void CamPivotController::DisableSlowmotion() {
  SlowDownFactor = 1;
  SlowDownLenght = 1;
  Time::SetTimeScale(1);
  Time::SetFixedDeltaTime(kNormalStep);
  // Time is back to normal before the coroutine starts, so its wait isn't stretched. This is the
  // one place that starts the reload, so a death gets there through the end of a slow motion.
  if (PlayerTarget && PlayerTarget->IsDead && !reloading_) StartCoroutine(ReloadAfterSlowMotion());
}

// Through the map's pause menu and the game's loader where the run has them, which know
// how to restart a map that came from a bundle; otherwise (a map opened on its own) the
// active scene is loaded again by its name.
engine::Routine CamPivotController::ReloadAfterSlowMotion() {
  // Raised before the wait, so another slow motion ending within those 1.5 s starts no second
  // reload.
  reloading_ = true;
  co_await engine::WaitSeconds(kReloadDelay);
  auto* stop = engine::FindObjectOfType<StopGame>(true);
  if (stop != nullptr && engine::FindObjectOfType<LoadingScript>(true) != nullptr) {
    stop->LoadCity();
  } else {
    engine::Runtime::Current().Scenes().LoadScene(engine::Runtime::Current().Scenes().ActiveSceneName());
  }
}

const Vehicle* CamPivotController::Ridden() const {
  const ThirdPersonController* player = PlayerTarget.Get();
  return player != nullptr && player->IsDriving ? player->VehicleInArea.Get() : nullptr;
}

// Needs a PlayerTarget, which FixedUpdate checks first. On foot without a HumanoidSpine the
// target's own position stands in for the chest.
Vec3 CamPivotController::FollowPoint() const {
  if (const Vehicle* vehicle = Ridden()) {
    const engine::Transform& t = vehicle->transform();
    return t.Position() + PlayerTarget->transform().Up() * Y_adjustDriving + t.Forward() * Z_adjustDriving;
  }
  const Vec3 chest = PlayerTarget->HumanoidSpine ? PlayerTarget->HumanoidSpine->transform().Position()
                                                 : PlayerTarget->transform().Position();
  return chest + PlayerTarget->transform().Up() * TargetHeight;
}

void CamPivotController::Update() {
  const float dt = Time::DeltaTime();
  if (PlayerTarget && !PlayerTarget->IsDead) {
    const float m = Aiming ? 50.f : 100.f;
    PitchInput = QuennetInput::GetAxis(QuennetInput::RotateVertical) * m * dt;
    YawInput = QuennetInput::GetAxis(QuennetInput::RotateHorizontal) * m * dt;
    // Pitch is limited here and not on rotX, so a shake may carry the view past MaxRotation for a
    // moment.
    rotxtarget = math::Clamp(rotxtarget - PitchInput * RotationSpeed, MinRotation, MaxRotation);
    rotX = math::Lerp(rotX, rotxtarget, 30 * Time::FixedDeltaTime());
    rotY += YawInput * RotationSpeed;
    // Comes after PitchInput and YawInput are set, which tell it whether the player looked, and
    // before SetRotation, so its change to rotY shows in this frame.
    TurnBehindVehicle(dt);
    transform().SetRotation(math::Euler(rotX, rotY, 0));
  }
  if (EnableSlowmotion) {
    const float before = Time::TimeScale();
    // Real time drives the recovery, or slowed time would slow it too. A factor of 0.3 with length
    // 4 gains 0.25 per real second and would reach 1 after 2.8 s, unless DisableSlowmotion ends it
    // first.
    const float scale = math::Clamp01(before + Time::UnscaledDeltaTime() / SlowDownLenght);
    if (scale != before) {
      Time::SetTimeScale(scale);
      // The physics step keeps pace with time, or a slowed game would run its physics at
      // many times the usual rate until something reset the step.
      Time::SetFixedDeltaTime(kNormalStep * std::max(scale, 0.05f));
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::L)) DoSlowMotion(0.1f, 10);
  }
}

void CamPivotController::TurnBehindVehicle(float dt) {
  const Vehicle* vehicle = Ridden();
  if (vehicle == nullptr) return;
  const bool looked = PitchInput != 0 || YawInput != 0;
  if (looked) {
    AutoRotationTimer = 0;
    VehicleCameraAutoRotation = false;
  }
  if (!looked && VehicleCameraAutoRotation) {
    const Vec3 e = vehicle->transform().EulerAngles();
    // LerpAngle takes the short way round: from 350 to 10 degrees it turns through 20, not 340.
    // Pitch goes to rotxtarget, so Update's limits and smoothing still apply to it.
    rotY = math::LerpAngle(rotY, e.y, math::Clamp01(2 * dt));
    rotxtarget = math::LerpAngle(rotxtarget, e.x, math::Clamp01(5 * dt));
    return;
  }
  AutoRotationTimer += dt;
  if (AutoRotationTimer >= 3) {
    VehicleCameraAutoRotation = true;
    AutoRotationTimer = 0;
  }
}

void CamPivotController::FixedUpdate() {
  if (!PlayerTarget || PlayerTarget->IsDead) return;
  // Covers a share of the gap instead of a fixed distance: 25 * 0.02 = 0.5 closes half of it.
  // Clamp01 keeps a long step from going past the point.
  transform().SetPosition(math::Lerp(transform().Position(), FollowPoint(), math::Clamp01(MovementSpeed * Time::DeltaTime())));
}

void CamPivotController::LateUpdate() {
  if (!mCamera || !PlayerTarget) return;
  const float dt = Time::DeltaTime();
  engine::Transform& cam = mCamera->transform();
  const Vec3 forward = transform().Forward(), right = transform().Right(), up = transform().Up();
  Aiming = PlayerTarget->IsAiming;
  if (!Aiming) cam.SetPosition(transform().Position() - forward * CurrentDistance + right * X_adjust + up * Y_adjust);
  const Weapon* weapon = PlayerTarget->WeaponInUse.Get();
  if (Aiming && weapon != nullptr && weapon->AimMode != WeaponAimMode::None) {
    const engine::Transform& w = weapon->transform();
    const Vec3 aim = weapon->CameraAimingPosition;
    cam.SetPosition(w.Position() + w.Right() * aim.x + w.Up() * aim.y + forward * aim.z);
    mCamera->fieldOfView = math::Lerp(mCamera->fieldOfView, weapon->CameraFOV, 15 * dt);
  } else {
    mCamera->fieldOfView = math::Lerp(mCamera->fieldOfView, DefaultFieldOfView, 10 * dt);
  }
  // Update and FixedUpdate stop moving the pivot for a dead target, so it is kept on the spine
  // from here. The wall test below still corrects this camera position.
  if (PlayerTarget->IsDead && PlayerTarget->HumanoidSpine) {
    const Vec3 spine = PlayerTarget->HumanoidSpine->transform().Position();
    transform().SetPosition(spine);
    cam.SetPosition(spine - forward * Distance + right * 1.f);
    cam.LookAt(spine);
  }
  CurrentDistance = math::Lerp(CurrentDistance, PlayerTarget->IsArmed ? IsArmedDistance : Distance, 5 * dt);
  if (const Vehicle* vehicle = Ridden()) {
    const float back = vehicle->TypeOfVehicle == Vehicle::Motorcycle ? DistanceMotocycleDriving : DistanceCarDriving;
    cam.SetPosition(transform().Position() - forward * back + right * X_adjustDriving + up * Y_adjustDriving);
    engine::RaycastHit hit;
    if (engine::Physics::Linecast(transform().Position(), cam.Position(), hit, static_cast<uint32_t>(CameraCollisionDrivingLayer),
                                  engine::Physics::Triggers::Ignore))
      cam.SetPosition(hit.point + hit.normal * kWallClearance);
    return;
  }

  // In a corner the point just off one wall can lie inside the other: the line is tested
  // again to the new point, a few times at most.
  const Vec3 from = transform().Position() + right * X_adjust * 0.5f + up * Y_adjust * 0.5f;
  engine::RaycastHit hit;
  for (int pass = 0; pass < kWallPasses; ++pass) {
    if (!engine::Physics::Linecast(from, cam.Position(), hit, static_cast<uint32_t>(CameraCollisionLayer),
                                   engine::Physics::Triggers::Ignore))
      break;
    cam.SetPosition(hit.point + hit.normal * kWallClearance);
  }
}

}  // namespace game

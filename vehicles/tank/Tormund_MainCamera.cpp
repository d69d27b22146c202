/*
 * SetTarget binds the camera to a tank and starts in orbit. Update gathers input, smooths the
 * speed and eases the field of view, while LateUpdate places the orbiting camera from orbitX and
 * orbitY. In the sight mode the camera is parented to the gun sight and moves with it, so
 * LateUpdate then moves just the pivot. ApplyMode does the reparenting and chooses the field of
 * view to ease toward.
 */
#include "vehicles/tank/Tormund_MainCamera.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "vehicles/tank/Tormund_Settings.h"
#include "vehicles/tank/Tormund_UIMobileButtons.h"

namespace game {

namespace math = engine::math;
using Settings = Tormund_Settings;

void Tormund_MainCamera::Awake() {
  cam_ = GetComponentInChildren<engine::Camera>(true);
  // Remembers the parent before the sight mode can move the camera, so orbit knows where to return
  // it.
  if (engine::Camera* c = cam_.Get(); c != nullptr && c->transform().Parent() != nullptr)
    rig_ = &c->transform().Parent()->gameObject();
}

void Tormund_MainCamera::SetTarget(engine::GameObject& tank) {
  currentTank_ = &tank;
  tankRigid_ = tank.GetComponent<engine::Rigidbody>();
  gunCamera_ = tank.GetComponentInChildren<Tormund_GunCamera>(true);
  switchCount_ = 0;
  ChangeCamera(CameraMode::ORBIT);
}

// Cycles orbit and sight: the count goes to 1 for the sight, then reaches 2, resets to 0 and
// returns to orbit. Without a sight the method calls itself once, which reaches 2 and so ends in
// orbit.
void Tormund_MainCamera::ChangeCamera() {
  if (++switchCount_ > 1) {
    switchCount_ = 0;
    ChangeCamera(CameraMode::ORBIT);
    return;
  }
  if (!gunCamera_) {
    ChangeCamera();
    return;
  }
  ChangeCamera(CameraMode::FPS);
}

// Leaves switchCount_ alone; SetTarget and the cycling overload set it before calling.
void Tormund_MainCamera::ChangeCamera(CameraMode mode) {
  cameraMode = mode;
  ApplyMode();
}

void Tormund_MainCamera::ApplyMode() {
  engine::Camera* c = cam_.Get();
  if (c == nullptr) return;
  engine::Transform& t = c->transform();
  if (cameraMode == CameraMode::FPS && gunCamera_) {
    t.SetParent(&gunCamera_->transform(), false);
    // Zero offset and rotation put the camera exactly at the sight, facing its way.
    t.SetLocalPosition(engine::Vec3(0.f));
    t.SetLocalRotation(math::Identity());
    targetFieldOfView = gunCameraFOV;
    return;
  }
  // A request for the sight on a tank without one also lands here, so the stored mode is corrected
  // to orbit.
  cameraMode = CameraMode::ORBIT;
  t.SetParent(rig_ ? &rig_->transform() : &transform(), true);
  if (const engine::GameObject* tank = currentTank_.Get()) {
    // Starting from the tank's yaw puts the camera behind it; orbitY keeps its last pitch.
    orbitX = tank->transform().EulerAngles().y;
    t.SetPositionAndRotation(tank->transform().Position(), tank->transform().Rotation());
  }
  targetFieldOfView = orbitCameraFOV;
}

void Tormund_MainCamera::Update() {
  const engine::GameObject* tank = currentTank_.Get();
  const engine::Rigidbody* body = tankRigid_.Get();
  if (tank == nullptr || body == nullptr) return;
  CameraInputs();
  const float dt = engine::Time::DeltaTime();
  // The local z component is speed along the hull, negative in reverse, and 3.6 turns m/s into
  // km/h: 10 becomes 36.
  speed_ = math::Lerp(speed_, tank->transform().InverseTransformDirection(body->Velocity()).z * 3.6f,
                      math::Clamp01(3 * dt));
  if (engine::Camera* c = cam_.Get()) c->fieldOfView = math::Lerp(c->fieldOfView, targetFieldOfView, 5 * dt);
}

void Tormund_MainCamera::CameraInputs() {
  const Settings& settings = Settings::Instance();
  const float dt = engine::Time::DeltaTime();
  if (settings.controllerType == Settings::ControllerType::Mobile) {
    if (const Tormund_UIMobileButtons* buttons = Tormund_UIMobileButtons::Instance()) {
      const MobileInputValues values = buttons->GetValues();
      // Full input at speed 10 turns 100 degrees per second, or 2 degrees in a 0.02 s frame. Pitch
      // has the opposite sign.
      orbitX += dt * values.gunX * orbitXSpeed * 10;
      orbitY += dt * values.gunY * orbitYSpeed * -10;
    }
    return;
  }
  if (settings.controllerType != Settings::ControllerType::Keyboard) return;
  if (const Tormund_UIDragController* drag = Dragg.Get()) {
    // Drag values are added as degrees without frame time, unlike the mobile input.
    orbitX -= drag->horizontal;
    orbitY += drag->vertical;
  }
  if (engine::Input::GetKeyDown(settings.changeCameraKB)) ChangeCamera();
}

// Runs after the Update calls, so it uses this frame's input.
void Tormund_MainCamera::LateUpdate() {
  const engine::GameObject* tank = currentTank_.Get();
  if (tank == nullptr || !tank->ActiveInHierarchy()) return;
  const engine::Vec3 centre = tank->transform().Position();
  // The orbit's eye point, the camera's height over the tank.
  if (engine::GameObject* p = pivot.Get()) p->transform().SetPosition(centre + engine::Vec3(0, orbitHeight, 0));
  engine::Camera* c = cam_.Get();
  if (cameraMode != CameraMode::ORBIT || c == nullptr) return;
  // Clamping the stored angle stops input past a limit from piling up and having to be undone.
  orbitY = math::Clamp(orbitY, minOrbitY, maxOrbitY);
  const engine::Quat orbitRotation = math::Euler(orbitY, orbitX, 0);
  // The height turns with the orbit too, so the default offset is 10 up and 10 back at zero pitch,
  // and the camera stays about 14.1 m from the tank's origin at any angle.
  const engine::Vec3 orbitPosition = centre + orbitRotation * engine::Vec3(0, orbitHeight, -orbitDistance);
  c->transform().SetPositionAndRotation(orbitPosition, orbitRotation);
}

}  // namespace game

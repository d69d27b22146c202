/*
 * Keeps an orbit as two angles and a radius, and rebuilds the camera's pose from them each frame.
 * Init reads the starting values from the camera's present pose, input and the presets change only
 * the wanted angles, and LateUpdate eases the camera towards them. Zooming leaves the radius alone
 * and goes through ZoomFov.
 */
#include "garage/camera/RotateAroundCar.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "garage/camera/PointerOverUi.h"

namespace game {

namespace m = engine::math;

void RotateAroundCar::OnEnable() {
  // The first enable comes before Start; Start sets the orbit up once the scene is in place.
  if (startedOnce_) Init();
}

void RotateAroundCar::Start() {
  startedOnce_ = true;
  Init();
}

void RotateAroundCar::Init() {
  engine::Transform& self = transform();
  if (!target) {
    engine::GameObject* made = engine::GameObject::Create("Cam Target", gameObject().GetScene());
    made->transform().SetPosition(self.Position() + self.Forward() * distance);
    target = made;
  }
  // The measured distance replaces the configured one, so the orbit starts at the camera's present
  // radius; LateUpdate then eases it into the minDistance to maxDistance range.
  distance = m::Distance(self.Position(), target->transform().Position());
  currentDistance_ = distance;
  desiredDistance_ = distance;
  xDeg_ = m::Angle(m::Right(), self.Right());
  yDeg_ = m::Angle(m::Up(), self.Up());
}

void RotateAroundCar::ZoomFov(float delta, float speed) {
  if (!ThisCam) return;
  ThisCam->fieldOfView = m::Clamp(ThisCam->fieldOfView + delta * speed, ZoomMinBound, ZoomMaxBound);
}

// With the default speed of 5, a 100 pixel drag turns the orbit 100 * 5 * 0.002 = 1 degree. Only
// the pitch is limited; the yaw runs on freely.
void RotateAroundCar::Turn(engine::Vec2 delta) {
  xDeg_ += delta.x * xSpeed * kDegreesPerPixel;
  yDeg_ -= delta.y * ySpeed * kDegreesPerPixel;
  if (yDeg_ < -360) yDeg_ += 360;
  if (yDeg_ > 360) yDeg_ -= 360;
  yDeg_ = m::Clamp(yDeg_, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
}

void RotateAroundCar::LateUpdate() {
  if (!target) return;
  const bool overUi = PointerOverUi();
  if (!engine::Input::TouchSupported()) {
    ZoomFov(-engine::Input::GetAxis("Mouse ScrollWheel"), MouseZoomSpeed);
  } else if (engine::Input::TouchCount() == 2 && !overUi) {
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    // Subtracting each finger's movement gives the gap one frame earlier. A gap growing from 200
    // to 250 pixels yields -50, which at 0.1 narrows the view by 5 degrees.
    const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    const float now = glm::length(a.position - b.position);
    // Fingers moving apart narrow the view.
    ZoomFov(before - now, TouchZoomSpeed);
  }
  // Matters on frames where ZoomFov did not run; a view outside the bounds goes to 30 or 60
  // degrees, not to the bound itself.
  if (ThisCam && ThisCam->fieldOfView < ZoomMinBound) ThisCam->fieldOfView = 30;
  if (ThisCam && ThisCam->fieldOfView > ZoomMaxBound) ThisCam->fieldOfView = 60;

  if (engine::Input::TouchCount() == 1 && !overUi) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Moved) Turn(touch.deltaPosition);
  }
  if (engine::Input::GetMouseButton(0) && !overUi) {
    Turn({engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")});
  }

  engine::Transform& self = transform();
  const engine::Quat desired = m::Euler(yDeg_, xDeg_, 0);
  const engine::Quat orbit = m::Slerp(self.Rotation(), desired, engine::Time::DeltaTime() * zoomDampening);
  desiredDistance_ = m::Clamp(desiredDistance_, minDistance, maxDistance);
  currentDistance_ += (desiredDistance_ - currentDistance_) * m::Clamp01(engine::Time::DeltaTime() * zoomDampening);
  // The camera sits behind the target along its own new view direction, so position and rotation
  // must come from the same eased orbit.
  self.SetPositionAndRotation(target->transform().Position() - orbit * m::Forward() * currentDistance_ - targetOffset,
                              orbit);
}

}  // namespace game

/*
 * Adds drag and mouse movement to a stored yaw and pitch, then writes the camera's rotation
 * outright from them, with no roll; over the UI nothing is written.
 */
#include "garage/camera/InteriorCameraRotate.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "garage/camera/PointerOverUi.h"

namespace game {

namespace m = engine::math;

void InteriorCameraRotate::Update() {
  const bool overUi = PointerOverUi();
  if (engine::Input::TouchCount() == 1 && !overUi) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Moved) {
      currentRotation.x += touch.deltaPosition.x * sensitivity;
      currentRotation.y -= touch.deltaPosition.y * sensitivity;
    }
  }
  if (overUi) return;
  currentRotation.x += engine::Input::GetAxis("Mouse X") * sensitivity;
  // Rounding down wraps both ways: 370 becomes 10 and -10 becomes 350.
  currentRotation.x -= 360 * std::floor(currentRotation.x / 360);
  currentRotation.y -= engine::Input::GetAxis("Mouse Y") * sensitivity;
  currentRotation.y = m::Clamp(currentRotation.y, -maxYAngle, maxYAngle);
  transform().SetRotation(m::Euler(currentRotation.y, currentRotation.x, 0));
}

}  // namespace game

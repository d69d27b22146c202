/*
 * Circles a target at a fixed distance, turned by dragging and spinning by itself when left alone.
 * OnDrag and LateUpdate both change the shared orbit angles and let Place turn them into a pose.
 */
#include "vehicle/camera/Dravik_CameraCarSelection.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void Dravik_CameraCarSelection::Fields(engine::FieldVisitor& v) {
  FIELD(v, target);
  FIELD(v, distance);
  FIELD(v, xSpeed);
  FIELD(v, ySpeed);
  FIELD(v, yMinLimit);
  FIELD(v, yMaxLimit);
  FIELD(v, orbitX);
  FIELD(v, orbitY);
  FIELD(v, autoSpin);
  FIELD(v, idleTimer);
}

void Dravik_CameraCarSelection::Start() {
  const engine::Vec3 angles = transform().EulerAngles();
  orbitX = angles.y;
  orbitY = angles.x;
}

// Needs a target, which both callers check.
void Dravik_CameraCarSelection::Place() {
  if (orbitY < -360) orbitY += 360;
  if (orbitY > 360) orbitY -= 360;
  orbitY = std::clamp(orbitY, yMinLimit, yMaxLimit);
  const engine::Quat rotation = engine::math::Euler({orbitY, orbitX, 0});
  transform().SetRotation(rotation);
  // Steps back along the view's own axis, so the target stays centred at any angle.
  transform().SetPosition(rotation * engine::Vec3(0, 0, -distance) + target->transform().Position());
}

void Dravik_CameraCarSelection::LateUpdate() {
  if (!target) return;
  const float dt = engine::Time::DeltaTime();
  if (autoSpin) orbitX += xSpeed * 0.5f * dt;
  Place();
  // Counting stops just past one second, when the spin resumes; a drag starts it again from zero.
  if (idleTimer <= 1) idleTimer += dt;
  if (idleTimer >= 1) autoSpin = true;
}

void Dravik_CameraCarSelection::OnDrag(engine::PointerEventData& data) {
  if (!target) return;
  orbitX += data.delta.x * xSpeed * 0.02f;
  orbitY -= data.delta.y * ySpeed * 0.02f;
  Place();
  autoSpin = false;
  idleTimer = 0;
}

}  // namespace game

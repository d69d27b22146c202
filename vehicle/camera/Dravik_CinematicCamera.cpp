/*
 * Smooths only the rotation and derives the position from it, so the rig swings around the vehicle
 * on a 10 m arc instead of cutting across. An inactive or absent vehicle leaves the rig where it
 * is.
 */
#include "vehicle/camera/Dravik_CinematicCamera.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

namespace math = engine::math;

void Dravik_CinematicCamera::Fields(engine::FieldVisitor& v) {
  FIELD(v, pivot);
  FIELD(v, targetFOV);
}

void Dravik_CinematicCamera::Start() {
  if (pivot) return;
  engine::GameObject* made = engine::GameObject::Create("Pivot", gameObject().GetScene());
  made->transform().SetParent(&transform(), false);
  pivot = made;
}

void Dravik_CinematicCamera::Update() {
  const Dravik_CarControllerV3* car = Dravik_SceneManager::Instance()->activePlayerVehicle.Get();
  const engine::GameObject* followed = subject ? subject.Get() : car ? &car->gameObject() : nullptr;
  if (followed == nullptr || !followed->ActiveInHierarchy()) return;
  const engine::Vec3 own = transform().EulerAngles();
  // Pitch and roll stay the rig's own; only the heading is taken from the vehicle.
  const engine::Quat wanted = math::Euler(own.x, followed->transform().EulerAngles().y + 180.f, own.z);
  transform().SetRotation(math::Slerp(transform().Rotation(), wanted, engine::Time::DeltaTime() * 3.f));
  // Must follow SetRotation, or the distance would be laid out along the previous frame's view.
  transform().SetPosition(followed->transform().Position() - (transform().Rotation() * math::Forward()) * 10.f);
}

}  // namespace game

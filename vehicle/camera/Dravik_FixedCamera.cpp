#include "vehicle/camera/Dravik_FixedCamera.h"

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

void Dravik_FixedCamera::Fields(engine::FieldVisitor& v) {
  FIELD(v, maxDistance);
  FIELD(v, minimumFOV);
  FIELD(v, maximumFOV);
}

void Dravik_FixedCamera::LateUpdate() {
  if (!canTrackNow) return;
  Dravik_SceneManager* registry = Dravik_SceneManager::Instance();
  Dravik_CarControllerV3* car = registry->activePlayerVehicle.Get();
  Dravik_Camera* playerCamera = registry->activePlayerCamera.Get();
  if (car == nullptr || playerCamera == nullptr) return;
  const float dt = engine::Time::DeltaTime();
  const engine::Transform& carTransform = car->transform();
  targetPosition_ = carTransform.Position() + carTransform.Forward() * (car->speed * 0.05f);
  smoothedTarget_ = math::Lerp(smoothedTarget_, targetPosition_, dt * 5.f);

  const float near = distance_ > maxDistance / 10.f ? maximumFOV : 70.f;
  playerCamera->wantedFOV = near + (minimumFOV - near) * math::Clamp01(distance_ * 1.5f / maxDistance);

  transform().LookAt(smoothedTarget_);
  transform().Translate(carTransform.Forward() * (-car->speed / 50.f) * dt, engine::Space::Self);

  distance_ = math::Distance(transform().Position(), carTransform.Position());
  if (distance_ > maxDistance) ChangePosition();
}

void Dravik_FixedCamera::ChangePosition() {
  if (!canTrackNow) return;
  Dravik_SceneManager* registry = Dravik_SceneManager::Instance();
  Dravik_CarControllerV3* car = registry->activePlayerVehicle.Get();
  if (car == nullptr || !registry->activePlayerCamera) return;
  const engine::Transform& carTransform = car->transform();
  const float angle = engine::Random::Range(-15.f, 15.f);
  const Vec3 dir = math::AngleAxis(angle, carTransform.Up()) * carTransform.Forward();
  const Vec3 carPosition = carTransform.Position();

  auto hits = engine::PhysicsWorld::Current().RaycastAll(carPosition, dir, maxDistance, ~0u,
                                                          engine::QueryTriggerInteraction::Ignore);
  const engine::RaycastHit* nearest = nullptr;
  for (const auto& hit : hits) {
    if (hit.collider == nullptr || hit.collider->isTrigger || hit.collider->transform().IsChildOf(carTransform)) continue;
    if (nearest == nullptr || hit.distance < nearest->distance) nearest = &hit;
  }
  if (nearest != nullptr) {
    transform().SetPosition(nearest->point);
    transform().LookAt(carPosition + Vec3(0.f, math::Clamp(angle, 0.5f, 5.f), 0.f));
    transform().SetPosition(transform().Position() + transform().Forward() * 5.f);
  } else {
    transform().SetPosition(carPosition + Vec3(0.f, math::Clamp(angle, 0.f, 5.f), 0.f) + dir * 0.9f * maxDistance);
  }
}

}  // namespace game

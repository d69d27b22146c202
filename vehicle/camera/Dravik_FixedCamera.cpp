/*
 * Each tracked frame aims at a smoothed point ahead of the watched vehicle, sets the player
 * camera's field of view from the distance, then measures that distance again. Once it exceeds
 * maxDistance, ChangePosition casts a ray ahead of the vehicle to pick the next spot. Both steps
 * do nothing until canTrackNow is set.
 */
#include "vehicle/camera/Dravik_FixedCamera.h"

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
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

const engine::Transform* Dravik_FixedCamera::Watched(float& speed) const {
  if (const engine::GameObject* other = subject.Get()) {
    const auto* body = other->GetComponent<engine::Rigidbody>();
    // Converts m/s to km/h, so 10 m/s gives 36; a subject without a rigid body counts as standing
    // still.
    speed = body ? math::Magnitude(body->Velocity()) * 3.6f : 0.f;
    return &other->transform();
  }
  const Dravik_CarControllerV3* car = Dravik_SceneManager::Instance()->activePlayerVehicle.Get();
  speed = car ? car->speed : 0.f;
  return car ? &car->transform() : nullptr;
}

void Dravik_FixedCamera::LateUpdate() {
  if (!canTrackNow) return;
  Dravik_Camera* playerCamera = Dravik_SceneManager::Instance()->activePlayerCamera.Get();
  float speed = 0;
  const engine::Transform* watched = Watched(speed);
  if (watched == nullptr || (playerCamera == nullptr && !subject)) return;
  const float dt = engine::Time::DeltaTime();
  // Leads the vehicle by its speed: 100 km/h puts the aim point 5 m in front of it.
  targetPosition_ = watched->Position() + watched->Forward() * (speed * 0.05f);
  smoothedTarget_ = math::Lerp(smoothedTarget_, targetPosition_, dt * 5.f);

  const float near = distance_ > maxDistance / 10.f ? maximumFOV : 70.f;
  // The zoom is complete at two thirds of maxDistance. With the defaults, 20 m gives a factor of
  // 0.6 and 36 degrees, and from about 33 m on it stays at 20.
  if (playerCamera != nullptr) playerCamera->wantedFOV = near + (minimumFOV - near) * math::Clamp01(distance_ * 1.5f / maxDistance);

  transform().LookAt(smoothedTarget_);
  transform().Translate(watched->Forward() * (-speed / 50.f) * dt, engine::Space::Self);

  distance_ = math::Distance(transform().Position(), watched->Position());
  if (distance_ > maxDistance) ChangePosition();
}

void Dravik_FixedCamera::ChangePosition() {
  if (!canTrackNow) return;
  float speed = 0;
  const engine::Transform* watched = Watched(speed);
  if (watched == nullptr || (!Dravik_SceneManager::Instance()->activePlayerCamera && !subject)) return;
  const float angle = engine::Random::Range(-15.f, 15.f);
  const Vec3 dir = math::AngleAxis(angle, watched->Up()) * watched->Forward();
  const Vec3 from = watched->Position();

  auto hits = engine::PhysicsWorld::Current().RaycastAll(from, dir, maxDistance, ~0u,
                                                          engine::QueryTriggerInteraction::Ignore);
  const engine::RaycastHit* nearest = nullptr;
  for (const auto& hit : hits) {
    // The ray starts inside the watched vehicle, so its own colliders must not count as obstacles.
    if (hit.collider == nullptr || hit.collider->isTrigger || hit.collider->transform().IsChildOf(*watched)) continue;
    if (nearest == nullptr || hit.distance < nearest->distance) nearest = &hit;
  }
  if (nearest != nullptr) {
    transform().SetPosition(nearest->point);
    transform().LookAt(from + Vec3(0.f, math::Clamp(angle, 0.5f, 5.f), 0.f));
    // Steps 5 m back toward the vehicle, off the surface that was hit.
    transform().SetPosition(transform().Position() + transform().Forward() * 5.f);
  } else {
    // The random angle also serves as the height: 12 gives 5 m, -8 gives 0. At 0.9 of the range
    // the new spot stays below the distance that triggers another move.
    transform().SetPosition(from + Vec3(0.f, math::Clamp(angle, 0.f, 5.f), 0.f) + dir * 0.9f * maxDistance);
  }
}

}  // namespace game

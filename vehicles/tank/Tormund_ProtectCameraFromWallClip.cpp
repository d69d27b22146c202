/*
 * Each late update takes the line from the pivot to the camera, sweeps a sphere along it and puts
 * the camera back on that line at a smoothed, allowed distance. LateUpdate hands the line to
 * Clearance, which answers with the free distance and sets protecting_ on the way. current_ and
 * velocity_ carry the smoothing from one frame to the next.
 */
#include "vehicles/tank/Tormund_ProtectCameraFromWallClip.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/tank/Tormund_MainCamera.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

void Tormund_ProtectCameraFromWallClip::Awake() { camera_ = GetComponent<Tormund_MainCamera>(); }

float Tormund_ProtectCameraFromWallClip::Clearance(const Vec3& origin, const Vec3& direction, float full) {
  const engine::GameObject* tank = camera_->currentTank();
  float nearest = full;
  protecting_ = false;
  const auto hits = engine::Physics::SphereCastAll(origin, sphereCastRadius, direction, full,
                                                   engine::Physics::kDefaultRaycastLayers,
                                                   engine::QueryTriggerInteraction::Ignore);
  for (const engine::RaycastHit& hit : hits) {
    const engine::Collider* collider = hit.collider;
    if (collider == nullptr || collider->isTrigger) continue;
    if (tank != nullptr && collider->transform().IsChildOf(tank->transform())) continue;
    if (const engine::Rigidbody* body = collider->attachedRigidbody();
        body != nullptr && body->gameObject().Tag() == dontClipTag)
      continue;
    if (hit.distance < nearest) {
      nearest = hit.distance;
      protecting_ = true;
    }
  }
  // With the defaults a hit at 3 m allows 2.9 m, while a hit at 0.4 m gives the 0.5 m floor
  // instead of 0.3 m.
  return protecting_ ? std::max(closestDistance, nearest - sphereCastRadius) : full;
}

void Tormund_ProtectCameraFromWallClip::LateUpdate() {
  const Tormund_MainCamera* main = camera_.Get();
  engine::Camera* cam = main ? main->cam() : nullptr;
  const engine::GameObject* tank = main ? main->currentTank() : nullptr;
  if (cam == nullptr || tank == nullptr || main->cameraMode != Tormund_MainCamera::CameraMode::ORBIT) {
    protecting_ = false;
    // A negative distance makes the next orbit frame start from the camera's actual distance
    // rather than from a stale one.
    current_ = -1;
    return;
  }
  const engine::GameObject* pivot = main->pivotObject();
  const Vec3 origin = pivot ? pivot->transform().Position() : tank->transform().Position();
  const Vec3 offset = cam->transform().Position() - origin;
  const float full = math::Magnitude(offset);
  // As long as closestDistance is not negative, this also rules out dividing by a zero length
  // below.
  if (full <= closestDistance) return;
  const Vec3 direction = offset / full;
  const float clear = Clearance(origin, direction, full);
  if (current_ < 0) current_ = full;
  current_ = math::SmoothDamp(current_, clear, velocity_, current_ > clear ? clipMoveTime : returnTime,
                              engine::Time::DeltaTime());
  // Eased in, but never past the obstacle.
  current_ = std::min(current_, clear);
  cam->transform().SetPosition(origin + direction * current_);
}

}  // namespace game

/*
 * Holds the separate steps of a chase camera: easing a rotation, deriving tilt, shrink and field
 * of view from speed, placing the rig, and finding what blocks the view. Place takes the already
 * eased rotation and a Pose, and moves the rig, camera and pivot. Orbit keeps the dragged angles
 * and the timer that returns them to zero.
 */
#include "vehicle/camera/ChaseSteps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace game::chase {

using engine::Quat;
using engine::Vec3;
namespace math = engine::math;

// During the first second of engine time the wanted rotation is taken at once, so the view does
// not swing in from its starting pose.
Quat Ease(const Quat& current, const Quat& wanted, float damping, float dt) {
  return engine::Time::Now() < 1.0 ? wanted : math::Lerp(current, wanted, damping * dt);
}

// Leans against the sign of vx and reaches full size at 50. With multiplier 1 and maximum 10, a vx
// of 25 gives -5.
float Tilt(float vx, float multiplier, float maximum) {
  return multiplier * maximum * math::Clamp(-vx, -1.f, 1.f) * std::min(std::fabs(vx) / 50.f, 1.f);
}

float SpeedShrink(float speedKmh) { return 1.f - 0.25f * std::min(speedKmh / 100.f, 1.f); }

// The 5 is added after the blend, so the result runs from minimum + 5 to maximum + 5: 50 and 70 at
// speed 75 give 65.
float FieldOfView(float minimum, float maximum, float speed) {
  return minimum + (maximum - minimum) * std::min(std::fabs(speed) / 150.f, 1.f) + 5.f;
}

Vec3 Place(engine::Transform& rig, engine::Camera* cam, engine::Transform* pivot, const Vec3& target,
           const Quat& rotation, const Pose& pose, float dt) {
  const float k = pose.shrink;
  const Vec3 stand = target - (rotation * math::Forward()) * pose.distance * k + math::Up() * pose.height * k;
  rig.SetPosition(stand);
  if (cam != nullptr) {
    cam->transform().SetLocalPosition(
        math::Lerp(cam->transform().LocalPosition(), Vec3(pose.tilt / 10.f, 0.f, 0.f), dt * 3.f));
  }
  // LookAt needs the new position and supplies only the y angle. The x angle comes from the eased
  // rotation plus the scaled pitch, and z from the pose, so the rig does not simply keep facing
  // the target.
  rig.LookAt(target);
  const Vec3 looked = rig.EulerAngles();
  const Vec3 current = math::ToEuler(rotation);
  rig.SetEulerAngles(Vec3(current.x + pose.pitch * k, looked.y,
                          pose.yaw - math::Clamp(pose.tilt, -pose.tiltMaximum, pose.tiltMaximum)));
  if (pivot != nullptr) {
    pivot->SetLocalPosition(math::Lerp(pivot->LocalPosition(), Vec3(0.f), dt * 10.f));
    pivot->SetLocalRotation(math::Lerp(pivot->LocalRotation(), math::Identity(), dt * 10.f));
  }
  return stand;
}

void Orbit::Drag(const engine::Vec2& delta, float xSpeed, float ySpeed) {
  x += delta.x * xSpeed * 0.02f;
  y -= delta.y * ySpeed * 0.02f;
  // Each drag restarts the wait, so Settle does not pull the view away from the user's hand.
  resetTimer = 0;
}

void Orbit::Settle(float speed, float dt) {
  // The timer pauses below this speed instead of clearing, so separate fast stretches add up to
  // the 2 seconds. An offset in y alone does not start it.
  if (speed > 10.f && std::fabs(x) > 1.f) resetTimer += dt;
  if (speed > 10.f && resetTimer >= 2.f) {
    x = y = 0;
    resetTimer = 0;
  }
}

void ResetView(engine::Camera* cam, engine::Transform* pivot) {
  if (cam != nullptr) {
    cam->transform().SetLocalPosition(Vec3(0.f));
    cam->transform().SetLocalRotation(math::Identity());
    cam->orthographic = false;
  }
  if (pivot != nullptr) {
    pivot->SetLocalPosition(Vec3(0.f));
    pivot->SetLocalRotation(math::Identity());
  }
}

bool FirstObstacle(const Vec3& from, const Vec3& to, uint32_t mask, const engine::Transform* vehicle,
                   engine::RaycastHit* out) {
  const Vec3 span = to - from;
  const float length = math::Magnitude(span);
  // Coinciding points have no direction, and the division below would be by zero.
  if (length <= 0.f) return false;
  auto hits = engine::PhysicsWorld::Current().RaycastAll(from, span / length, length, mask,
                                                          engine::QueryTriggerInteraction::Ignore);
  // The loop returns the first hit it accepts, so the hits must be in order of distance for that
  // to be the nearest.
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  for (const auto& hit : hits) {
    if (hit.collider == nullptr || hit.collider->isTrigger) continue;
    // The vehicle's own colliders do not count as obstacles; out is written only when something
    // else is hit.
    if (vehicle != nullptr && hit.collider->transform().IsChildOf(*vehicle)) continue;
    *out = hit;
    return true;
  }
  return false;
}

}  // namespace game::chase

#pragma once
// The steps the chase views of the car rig and of the flight rig take alike: the view's
// rotation eased behind the vehicle, the lean with its sideways speed, the pull-in with its
// speed, the rig stood behind and above it looking at it, the widening field of view, the
// touch orbit and its return behind the vehicle at speed, the camera and pivot reset to the
// rig, and the first obstacle between the vehicle and the camera.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
struct RaycastHit;
}  // namespace engine

namespace game::chase {

// The view's rotation eased from `current` towards `wanted`, `damping` per second; taken
// at once in the first second of play, before there is a view to ease from.
engine::Quat Ease(const engine::Quat& current, const engine::Quat& wanted, float damping, float dt);
// The lean, degrees, for the sideways speed `vx` (m/s in the vehicle's frame).
float Tilt(float vx, float multiplier, float maximum);
// The share of the rest distance and height kept at `speedKmh`: 1 at rest, 0.75 from 100 km/h.
float SpeedShrink(float speedKmh);
// From `minimum` at rest to `maximum` at 150 km/h (`speed` as the rig smooths it), 5 over.
float FieldOfView(float minimum, float maximum, float speed);

// Where the view stands, and how: the fields both rigs name alike.
struct Pose {
  float distance, height;  // m behind and above the vehicle, at rest
  float pitch, yaw;        // degrees added to the view
  float tilt, tiltMaximum; // degrees of lean, and its bound
  float shrink;            // SpeedShrink of the vehicle's speed
};
// Stands `rig` behind and above `target` along `rotation` looking at it, slides its camera
// with the lean and settles `pivot` back to the rig; the place it stood the rig at.
engine::Vec3 Place(engine::Transform& rig, engine::Camera* cam, engine::Transform* pivot, const engine::Vec3& target,
           const engine::Quat& rotation, const Pose& pose, float dt);

// The view dragged round the vehicle by touch.
struct Orbit {
  float x = 0, y = 0;    // degrees
  float resetTimer = 0;  // s

  void Drag(const engine::Vec2& delta, float xSpeed, float ySpeed);
  // After two seconds orbited aside at `speed` over 10, the view returns behind the vehicle.
  void Settle(float speed, float dt);
};

// The camera and the pivot holding it back on the rig, the camera in perspective.
void ResetView(engine::Camera* cam, engine::Transform* pivot);

// The first hit on the segment from `from` to `to` that is neither a trigger nor part of
// `vehicle`.
bool FirstObstacle(const engine::Vec3& from, const engine::Vec3& to, uint32_t mask, const engine::Transform* vehicle,
                   engine::RaycastHit* out);

}  // namespace game::chase

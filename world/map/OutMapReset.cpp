/*
 * Teleports whatever enters the trigger to StartPos if it is a car body or the on-foot character,
 * and ignores the rest.
 */
#include "world/map/OutMapReset.h"

#include "character/controller/ThirdPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace game {

void OutMapReset::OnTriggerEnter(engine::Collider& other) {
  if (!StartPos) return;
  const engine::Transform& point = StartPos->transform();
  engine::Transform& root = other.transform().Root();
  // The car is moved by its root, so that all its parts travel together.
  if (other.CompareTag("BodyCollider") && root.gameObject().GetComponent<Dravik_CarControllerV3>() != nullptr) {
    root.SetPositionAndRotation(point.Position(), point.Rotation());
    return;
  }
  if (other.GetComponent<ThirdPersonController>() != nullptr) {
    // Only the heading is kept: a point at (10, 90, 5) degrees gives (0, 90, 0).
    other.transform().SetPositionAndRotation(point.Position(),
                                             engine::math::Euler(engine::Vec3(0, point.EulerAngles().y, 0)));
  }
}

}  // namespace game

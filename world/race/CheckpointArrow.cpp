/*
 * Each LateUpdate moves the arrow above the active player vehicle, then turns it toward Target
 * from that new position.
 */
#include "world/race/CheckpointArrow.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void CheckpointArrow::LateUpdate() {
  Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  if (Dravik_CarControllerV3* car = registry ? registry->activePlayerVehicle.Get() : nullptr) {
    transform().SetPosition(car->transform().Position() + engine::Vec3(0, Height, 0));
  }
  if (!Target) return;
  engine::Vec3 towards = Target->transform().Position() - transform().Position();
  // Dropping the height difference keeps the arrow level even when the target stands far below it.
  towards.y = 0;
  transform().SetRotation(engine::math::LookRotation(towards, engine::Vec3(0, 1, 0)));
}

}  // namespace game

/*
 * Each frame it copies the turret's local rotation to this object, then the barrel's world pose to
 * the barrel collider; a missing reference skips its own part.
 */
#include "vehicles/tankgun/Tormund_TankGunColliders.h"

#include "engine/core/GameObject.h"

namespace game {

void Tormund_TankGunColliders::Update() {
  if (const engine::GameObject* turret = mainGun.Get()) transform().SetLocalRotation(turret->transform().LocalRotation());
  const engine::GameObject* tube = barrel.Get();
  engine::GameObject* collider = barrelCollider.Get();
  if (tube != nullptr && collider != nullptr)
    collider->transform().SetPositionAndRotation(tube->transform().Position(), tube->transform().Rotation());
}

}  // namespace game

/*
 * Each frame aims the object at the player's x and z but at its own height, so it turns without
 * tilting; with no player it keeps its last rotation.
 */
#include "world/police/Npc_HealthLookAtCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void Npc_HealthLookAtCamera::Update() {
  const engine::GameObject* target = player_.Get();
  const engine::Transform* player = target ? &target->transform() : nullptr;
  if (player == nullptr) return;
  const engine::Vec3 p = player->Position();
  transform().LookAt(engine::Vec3(p.x, transform().Position().y, p.z));
}

}  // namespace game

#include "world/police/Npc_HealthLookAtCamera.h"

#include "character/controller/PlayerAbillitys.h"
#include "engine/core/Find.h"
#include "engine/core/Transform.h"

namespace game {

void Npc_HealthLookAtCamera::Start() {
  if (auto* player = engine::FindObjectOfType<PlayerAbillitys>()) Player_.Reset(&player->gameObject());
}

void Npc_HealthLookAtCamera::Update() {
  const engine::Transform* player = Player_ ? &Player_->transform() : nullptr;
  if (player == nullptr) return;
  const engine::Vec3 p = player->Position();
  transform().LookAt(engine::Vec3(p.x, transform().Position().y, p.z));
}

}  // namespace game

/*
 * Every frame each listed projector is switched on or off by its distance to the player.
 */
#include "world/props/ProjectorsCulling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

void ProjectorsCulling::Update() {
  // Without a player the projectors keep their last state.
  if (!playerTransform) return;
  const engine::Vec3 player = playerTransform->transform().Position();
  for (const auto& projector : projectors) {
    if (projector) {
      projector->SetEnabled(engine::math::Distance(projector->transform().Position(), player) <= cullingDistance);
    }
  }
}

}  // namespace game

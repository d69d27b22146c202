#pragma once
// Turns a health bar over a head about the vertical axis to face the player.
#include "engine/core/Component.h"
#include "world/police/PlayerTarget.h"

namespace game {

class Npc_HealthLookAtCamera final : public engine::Component {
  ENGINE_COMPONENT(Npc_HealthLookAtCamera)

 public:
 protected:
  void Update() override;

 private:
  PlayerTarget player_;
};

}  // namespace game

#pragma once
// Where the police find the player: the on-foot character while it is out, and the car it
// sits in while it drives (the character is switched off in a seat and stays where it
// got in).
#include "character/controller/PlayerAbillitys.h"
#include "engine/core/Object.h"

namespace game {

class PlayerTarget {
 public:
  // The player's object this frame; none in a scene without a player.
  engine::GameObject* Get();
  // The player's health, on foot or seated.
  PlayerAbillitys* Health();

 private:
  engine::Ref<PlayerAbillitys> character_;
};

}  // namespace game

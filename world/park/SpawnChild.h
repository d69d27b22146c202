#pragma once
// Marks the object inside a parking level where the player's car is created.
#include "engine/core/Component.h"

namespace game {

class SpawnChild final : public engine::Component {
  ENGINE_COMPONENT(SpawnChild)
};

}  // namespace game

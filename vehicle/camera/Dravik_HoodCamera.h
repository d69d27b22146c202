#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks where the player camera sits for the hood view; placed under the car.
class Dravik_HoodCamera final : public engine::Component {
  ENGINE_COMPONENT(Dravik_HoodCamera)
};

}  // namespace game

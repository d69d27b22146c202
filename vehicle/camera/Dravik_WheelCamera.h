#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks where the player camera sits for the view beside a wheel; placed under the car.
class Dravik_WheelCamera final : public engine::Component {
  ENGINE_COMPONENT(Dravik_WheelCamera)
};

}  // namespace game

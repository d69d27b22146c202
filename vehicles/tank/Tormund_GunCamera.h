#pragma once
// Marks the tank's gun sight: the main camera looks through it in its sight mode.
#include "engine/core/Component.h"

namespace game {

class Tormund_GunCamera final : public engine::Component {
  ENGINE_COMPONENT(Tormund_GunCamera)
};

}  // namespace game

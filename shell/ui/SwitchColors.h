#pragma once
// The colours of the cheat buttons and on/off switches.
#include "engine/core/Math.h"

namespace game {

struct SwitchColors {
  static constexpr engine::Color kActive{0, 1, 0, 1};
  static constexpr engine::Color kInactive{1, 1, 1, 1};
};

}  // namespace game

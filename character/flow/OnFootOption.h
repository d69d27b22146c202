#pragma once
// The developer option that starts a map on foot beside the player's car (the app's
// --on-foot) instead of seated in it; one per runtime.
#include "engine/core/System.h"

namespace game {

class OnFootOption final : public engine::System {
 public:
  bool startOnFoot = false;
};

}  // namespace game

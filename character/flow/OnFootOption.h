#pragma once
// The developer option that starts a map on foot (the app's --on-foot) until getting out
// of the car is possible; one per runtime.
#include "engine/core/System.h"

namespace game {

class OnFootOption final : public engine::System {
 public:
  bool startOnFoot = false;
};

}  // namespace game

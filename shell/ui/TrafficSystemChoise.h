#pragma once
// The garage's on/off switch for the traffic system: plain preference "ActiveTraffic" 0 while
// traffic is spawned, 1 while it is off.
#include "shell/save/SavedKeys.h"
#include "shell/ui/PlainSwitch.h"

namespace game {

class TrafficSystemChoise final : public PlainSwitch {
  ENGINE_COMPONENT(TrafficSystemChoise)

 public:
  TrafficSystemChoise() : PlainSwitch(PlainKeys::kActiveTraffic) {}
};

}  // namespace game

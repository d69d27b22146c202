#pragma once
// The garage's on/off switch for the wanted system: plain preference "ActiveWanted" 0 while
// the police chase runs, 1 while it is off.
#include "shell/save/SavedKeys.h"
#include "shell/ui/PlainSwitch.h"

namespace game {

class WantedSystemChoise final : public PlainSwitch {
  ENGINE_COMPONENT(WantedSystemChoise)

 public:
  WantedSystemChoise() : PlainSwitch(PlainKeys::kActiveWanted) {}
};

}  // namespace game

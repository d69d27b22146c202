/*
 * At start, one saved integer selects the behaviour written into the shared Dravik_Settings, where
 * a nonzero value means drift; without settings nothing is written.
 */
#include "world/props/ChalosChangeRacingMod.h"

#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

void ChalosChangeRacingMod::Start() {
  using Behavior = Dravik_Settings::BehaviorType;
  if (Dravik_Settings* settings = Dravik_Settings::Instance()) {
    settings->behaviorType = DATA::GetInt(SavedKeys::kChalosRaceMode) != 0 ? Behavior::Drift : Behavior::Simulator;
  }
}

}  // namespace game

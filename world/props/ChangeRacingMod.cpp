/*
 * Writes one behaviour into the shared Dravik_Settings at start, chosen from the active scene's
 * name and, in one scene, a saved integer.
 */
#include "world/props/ChangeRacingMod.h"

#include "engine/core/Runtime.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

void ChangeRacingMod::Start() {
  using Behavior = Dravik_Settings::BehaviorType;
  Dravik_Settings* settings = Dravik_Settings::Instance();
  if (settings == nullptr) return;
  const std::string& scene = engine::Runtime::Current().Scenes().ActiveSceneName();
  if (scene == "City") {
    // Only exactly 1 gives the simulator here, so a saved 0 or 2 drifts.
    settings->behaviorType = DATA::GetInt(SavedKeys::kRaceMode) == 1 ? Behavior::Simulator : Behavior::Drift;
  } else if (scene == "Airport") {
    settings->behaviorType = Behavior::Drift;
  } else {
    settings->behaviorType = Behavior::Simulator;
  }
}

}  // namespace game

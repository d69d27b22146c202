/*
 * Combines two stored flags of opposite sense into one answer.
 */
#include "world/traffic/TrafficSwitch.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceSystem.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

bool TrafficSwitch::On() {
  const engine::PreferenceStore& plain = engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store();
  // State 1 with ActiveTraffic 0 gives true; state 0, or ActiveTraffic 1, gives false.
  return DATA::GetInt(SavedKeys::kTrafficState) != 0 && plain.GetInt(PlainKeys::kActiveTraffic) == 0;
}

}  // namespace game

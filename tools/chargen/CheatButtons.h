#pragma once
// The cheat buttons of the on-foot HUD, a column on the right above the action buttons,
// and the character's CheatCodes that they switch.
#include "tools/scenekit/SceneNode.h"

namespace chargen {

void BuildCheatButtons(scenekit::SceneNode& hud, scenekit::SceneNode& player);

}  // namespace chargen

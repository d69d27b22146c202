#pragma once
// What the on-foot player carries to get into cars: the enter/exit player component on the
// character, and the enter button of its HUD ("VehicleEnterButton", hidden until a car is
// in reach).
#include "tools/scenekit/SceneNode.h"

namespace chargen {

void AddEnterExitPlayer(scenekit::SceneNode& player);
void AddEnterButton(scenekit::SceneNode& hud);

}  // namespace chargen

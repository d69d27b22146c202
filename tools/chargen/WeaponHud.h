#pragma once
// The weapon half of the on-foot HUD: the crosshair's ticks, the cartridge count under the
// weapon's name, the weapon wheel with one entry per weapon after the fist, and the scope
// seen while aiming through one.
#include <string>
#include <vector>

#include "tools/scenekit/SceneNode.h"

namespace chargen {

// Over the whole screen, hidden: the scope's picture ("Lens") in a square as tall as the
// screen, black beside it. Added before the rest of the HUD, so that the HUD stays on top.
scenekit::SceneNode& AddScopeOverlay(scenekit::SceneNode& canvas);
void BuildWeaponHud(scenekit::SceneNode& canvas, scenekit::SceneNode& all, const std::vector<std::string>& weaponNames);

}  // namespace chargen

#pragma once
// The weapon half of the on-foot HUD: the crosshair's ticks, the cartridge count under the
// weapon's name, and the weapon wheel with one entry per weapon after the fist.
#include <string>
#include <vector>

#include "tools/scenekit/SceneNode.h"

namespace chargen {

void BuildWeaponHud(scenekit::SceneNode& canvas, scenekit::SceneNode& all, const std::vector<std::string>& weaponNames);

}  // namespace chargen

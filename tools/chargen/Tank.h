#pragma once
// The tank of the maps ("Vehicles/Tank"): a hull on two rows of five road wheels with
// their tracks, idler and drive sprockets, a turret on its own body hinged to the hull with
// the barrel, muzzle and gun sight, head and brake lights, the engine's sounds, and the tank
// controller. The origin is on the ground under the hull's middle. Built of blocks.
#include "tools/scenekit/SceneFile.h"
#include "tools/scenekit/SceneNode.h"

namespace chargen {

inline constexpr const char* kTankTemplate = "Vehicles/Tank";

void BuildTank(scenekit::SceneNode& root);
void AddTankMaterials(scenekit::MaterialSet& materials);

}  // namespace chargen

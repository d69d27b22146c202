#pragma once
// What the player does in the city besides driving about: the fuel station and repair
// shop services, the drag race, the checkpoint run, the reset zones at the map's edges,
// the car finder with its one-time hint, and the fuel gauge, with the screens they show.
#include "tools/mapgen/CityLayout.h"
#include "tools/mapgen/NightLook.h"
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

// Placed after the map's shell (it refers to its game manager, player and HUD).
void AddCityActivities(const CityLayout& city, const NightLook& night, scenekit::SceneFile& scene);

}  // namespace mapgen

#pragma once
// Turns the city plan into the "City_v2" scene: ground, roads, junctions, raised blocks,
// buildings, street lamps, the park, traffic-light posts, activity sites, spawn points and the sun.
#include "tools/mapgen/CityLayout.h"
#include "tools/mapgen/NightLook.h"
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

void BuildCityScene(const CityLayout& city, const NightLook& night, scenekit::SceneFile& scene,
                    scenekit::MaterialSet& materials);
// The city's traffic spawner, off until the saved settings switch it on, kept under the
// camera rig that follows the player; added after the map's shell, which holds that rig.
void AddCityTraffic(scenekit::SceneFile& scene);

}  // namespace mapgen

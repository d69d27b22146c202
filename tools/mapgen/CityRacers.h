#pragma once
// The city's AI racer: a generated car driven by the AI driver round four blocks of the
// city's north-east, on a loop of waypoints, slowing in the brake zones at its corners.
#include "tools/mapgen/CityLayout.h"
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

void AddCityRacers(const CityLayout& city, scenekit::SceneFile& scene);

}  // namespace mapgen

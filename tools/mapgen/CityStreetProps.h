#pragma once
// The breakable props along the sidewalks of City_v2's centre: lamp posts, hydrants, bins,
// fences and street signs at the kerb, benches at the back of the pavement facing the road;
// none near a junction's crosswalks, a site's entrance, a spawn point or a lit street lamp;
// and a wall of loose bricks on the park's lawn, for the tank's gun.
#include "tools/mapgen/CityLayout.h"
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

void AddCityStreetProps(const CityLayout& city, scenekit::SceneFile& scene);

}  // namespace mapgen

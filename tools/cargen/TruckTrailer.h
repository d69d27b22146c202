#pragma once
// The articulated truck parked in the maps: a tractor unit built like the garage's cars
// (not one of them) with a box trailer hitched behind it on a ball joint. The trailer is a
// body of its own under the truck, on two axles of plain wheel colliders, with its centre
// of mass marker and anti-roll (Dravik_TruckTrailer). Parked, the truck drives itself (no
// announcement as the player's car) with its inputs at rest.
#include <string>

#include "tools/scenekit/SceneFile.h"

namespace cargen {

inline const char* const kTruckTemplate = "Cars/TruckTrailer";
// Index of the truck's own body mesh and paint; beyond the garage's cars.
constexpr int kTruckIndex = 90;

void BuildTruckTrailer(scenekit::SceneNode& root, scenekit::MaterialSet& materials);
// The tractor unit's dimensions, for its body panel.
struct CarModel;
const CarModel& TruckModel();

}  // namespace cargen

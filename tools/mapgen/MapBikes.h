#pragma once
// The motorbike and the bicycle of a map, parked side by side beyond the on-foot player
// (on the pavement of the city), each with its boarding zone tied to the map's character,
// UI canvas, cameras and phone.
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

// `player` is the on-foot player's copy, `rig` the driving camera rig, `drivingCanvas` the
// driving controls, `enterExit` the object with the character UI canvas.
void AddBikes(scenekit::SceneFile& scene, scenekit::SceneNode& player, const scenekit::SceneNode& rig,
              const scenekit::SceneNode& drivingCanvas, const scenekit::SceneNode& enterExit);

}  // namespace mapgen

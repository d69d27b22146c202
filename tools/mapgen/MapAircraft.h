#pragma once
// Ties every aircraft the map places to the map's character: its boarding zone gets the
// character, its UI canvas and cameras, the driving camera rig and controls.
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

// `player` is the on-foot player's copy, `rig` the driving camera rig, `drivingCanvas` the
// driving controls, `enterExit` the object with the character UI canvas.
void TieAircraft(scenekit::SceneFile& scene, const scenekit::SceneNode& player, const scenekit::SceneNode& rig,
                 const scenekit::SceneNode& drivingCanvas, const scenekit::SceneNode& enterExit);

}  // namespace mapgen

#pragma once
// The tank of a map, parked off the roads, with its boarding zone tied to the map's
// character, UI canvas and cameras, and the phone's tank button calling it.
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

struct TankPlacement {
  scenekit::Vec3 at;  // on the ground
  float yaw = 0;      // degrees
};

// `player` is the on-foot player's copy, `rig` the driving camera rig, `drivingCanvas` the
// driving controls, `enterExit` the object with the character UI canvas.
void AddTank(scenekit::SceneFile& scene, const TankPlacement& placement, scenekit::SceneNode& player,
             const scenekit::SceneNode& rig, const scenekit::SceneNode& drivingCanvas,
             const scenekit::SceneNode& enterExit);

}  // namespace mapgen

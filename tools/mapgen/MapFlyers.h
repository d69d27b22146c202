#pragma once
// The helicopter and the jetpack of a map, parked where the options put them (clear of the
// roads), each with its boarding zone tied to the map's character, UI canvas, cameras and
// phone.
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

struct FlyerSpots {
  scenekit::Vec3 helicopter;  // the skids' soles
  scenekit::Vec3 jetpack;     // the foot of its stand
  float yaw = 0;              // degrees, both
};

// `player` is the on-foot player's copy, `rig` the driving camera rig, `drivingCanvas` the
// driving controls, `enterExit` the object with the character UI canvas.
void AddFlyers(scenekit::SceneFile& scene, scenekit::SceneNode& player, const scenekit::SceneNode& rig,
               const scenekit::SceneNode& drivingCanvas, const scenekit::SceneNode& enterExit, const FlyerSpots& spots);

}  // namespace mapgen

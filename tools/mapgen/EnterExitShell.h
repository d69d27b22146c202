#pragma once
// The pieces of a map that move the player between walking and driving: the enter/exit
// manager with the UI canvas that flips between the on-foot HUD and the driving controls,
// the start that seats the player in its car (or on foot with the developer option), and
// the player's link to the driving screen's enter/exit button for getting out when it
// dies in its seat.
#include "tools/scenekit/SceneFile.h"

namespace mapgen {

// `player` is the on-foot player's copy, `rig` the driving camera rig, `drivingCanvas` the
// driving controls, all already in `scene`. Returns the object with the UI canvas.
scenekit::SceneNode& AddEnterExit(scenekit::SceneFile& scene, scenekit::SceneNode& player, const scenekit::SceneNode& rig,
                  const scenekit::SceneNode& drivingCanvas);

}  // namespace mapgen

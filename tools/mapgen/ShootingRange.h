#pragma once
// Weapons and things to shoot at, laid out beside a map's start: the seven weapon pickups
// in a row, ammunition boxes, crates, barrels, target boxes, a pane of glass and a sliding
// target board.
#include "tools/scenekit/SceneNode.h"

namespace mapgen {

// `origin` on the ground, the row running along `yaw` (degrees) from it.
void AddShootingRange(scenekit::SceneNode& parent, const scenekit::Vec3& origin, float yaw);

}  // namespace mapgen

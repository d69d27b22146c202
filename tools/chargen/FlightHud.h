#pragma once
// Touch controls shared by the aircraft's and the parachute's screens: the flight stick
// that feeds the "PilotRoll" and "PilotPitch" axes.
#include "tools/scenekit/SceneNode.h"

namespace chargen {

// The stick at the lower left of a 1280 x 720 canvas.
scenekit::SceneNode& AddFlightStick(scenekit::SceneNode& parent);

}  // namespace chargen

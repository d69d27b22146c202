#pragma once
// The garage's menu pieces beside the car picker: the traffic and police on/off switches,
// the rate, more-games and quit buttons, and the frame-rate counter under the title.
#include <vector>

#include "tools/scenekit/SceneNode.h"

namespace garagegen {

// Builds them under the garage's canvas `ui`; returns the objects the orbit camera hides.
std::vector<const scenekit::SceneNode*> BuildGarageMenu(scenekit::SceneNode& ui);

}  // namespace garagegen

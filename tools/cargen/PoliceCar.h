#pragma once
// The chase's police car ("Cars/Police"): a white and black saloon with a light bar whose
// red and blue strobes run with the siren, a police radio, four wheel colliders driven by
// CarAI toward the player, a sensor ahead that holds it behind traffic, two exit points for
// the policemen it lets out, smoke, flames and a wreck for its damage, and a police mark
// on the minimap.
#include "tools/scenekit/SceneFile.h"
#include "tools/scenekit/SceneNode.h"

namespace cargen {

inline constexpr const char* kPoliceCarTemplate = "Cars/Police";

void BuildPoliceCar(scenekit::SceneNode& root, scenekit::MaterialSet& materials);

}  // namespace cargen

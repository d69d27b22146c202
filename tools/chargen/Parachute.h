#pragma once
// The on-foot character's parachute: the folded canopy over its shoulders with its lines,
// the points its body, hands and feet hang from, the open button and the gliding screen
// with its stick, and the parachute component that joins them.
#include "tools/scenekit/SceneFile.h"
#include "tools/scenekit/SceneNode.h"

namespace chargen {

// `root` is the template's root, `player` the character, `onFootButtons` the on-foot touch
// controls the glide hides.
void BuildParachute(scenekit::SceneNode& root, scenekit::SceneNode& player, scenekit::SceneNode& onFootButtons);
void AddParachuteMaterials(scenekit::MaterialSet& materials);

}  // namespace chargen

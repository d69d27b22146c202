#pragma once
// The settings screen: a canvas with the Settings component and its hidden screen of five
// tabs. "Shell/SettingsScreen" is the screen alone (a map's pause panel opens it);
// "Shell/GarageSettings" adds the garage's button that opens it.
#include "tools/scenekit/SceneNode.h"

namespace shellgen {

// Builds the canvas into `root`; returns the screen object that opening shows.
scenekit::SceneNode& BuildSettingsScreen(scenekit::SceneNode& root);
// The screen with a "SETTINGS" button near the top-right corner that shows it.
void BuildGarageSettings(scenekit::SceneNode& root);

}  // namespace shellgen

#pragma once
// The on-foot HUD's canvas, built under `canvas`, with the input system and screen layer
// on it; `player` is the character whose health and stamina the bars show. Returns the
// HUD's root ("All_UI"), which the character hides and shows.
#include "tools/scenekit/SceneNode.h"

namespace chargen {

scenekit::SceneNode& BuildOnFootHud(scenekit::SceneNode& canvas, scenekit::SceneNode& player);

}  // namespace chargen

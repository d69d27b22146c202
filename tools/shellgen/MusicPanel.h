#pragma once
// "Shell/MusicPlayer": the garage's music player, a canvas with the MusicPlayer component,
// its 2-D audio source and a bar of previous, play, pause, next and reload buttons over a
// volume slider, at the bottom left above the garage's car buttons.
#include "tools/scenekit/SceneNode.h"

namespace shellgen {

void BuildMusicPanel(scenekit::SceneNode& root);

}  // namespace shellgen

#pragma once
// The "Garage" scene: the showroom with the spawn position of the garage's car copies,
// the garage camera with its poses, the car picker and its screen, the customisation
// screen with its tabs and part pages, and the shop dialogs. The "Splash" scene: the
// engine piston that hands over to "Loading".
#include "tools/scenekit/SceneFile.h"

namespace garagegen {

void BuildGarageScene(scenekit::SceneFile& scene);
void BuildSplashScene(scenekit::SceneFile& scene);

}  // namespace garagegen

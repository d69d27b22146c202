#pragma once
// The player-customise screen: the outfit page over the garage's character model, with
// the jacket, pants, shoes, tattoo, hat and mask carousels and the accessory toggles on the left, and
// along the right the hair, beard and jacket colour pickers or, behind the second tab, the top,
// pants and shoe colour pages.
#include "tools/scenekit/SceneNode.h"

namespace garagegen {

// The page under `ui` (hidden until the camera reaches the character), dressing `model`;
// `camera` is the garage camera, whose Player is the model.
scenekit::SceneNode& BuildOutfitPage(scenekit::SceneNode& ui, const scenekit::SceneNode& model,
                                     const scenekit::SceneNode& camera);

}  // namespace garagegen

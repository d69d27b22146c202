#pragma once
// The customisation screen's licence-plate page: a large plate of eight glyphs above the
// page's bar, a step button under each slot, the buy button, and the page's shop object.
#include "tools/garagegen/ColorPages.h"

namespace garagegen {

void BuildPlatePage(scenekit::SceneNode& page, scenekit::SceneNode& bar, scenekit::SceneNode& shops,
                    const ShopRefs& refs);

}  // namespace garagegen

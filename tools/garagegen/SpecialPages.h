#pragma once
// The customisation screen's pages that do more than show a variant: suspension, smoke
// generator and headlight flasher.
#include <string>

#include "tools/garagegen/ColorPages.h"

namespace garagegen {

// The page of `tab`, when it is one of them; false otherwise.
bool BuildSpecialPage(scenekit::SceneNode& page, scenekit::SceneNode& bar, scenekit::SceneNode& shops,
                      const std::string& tab, const ShopRefs& refs);

}  // namespace garagegen

#pragma once
// The customisation screen's pages that do more than show a variant: suspension, smoke
// generator and headlight flasher.
#include <string>

#include "tools/garagegen/ColorPages.h"

namespace garagegen {

// A toggle drawn as a box whose check shows when it is on, with a caption beside it.
scenekit::SceneNode& CheckBox(scenekit::SceneNode& parent, const std::string& name, const std::string& text, float x,
                              float y);

// The page of `tab`, when it is one of them; false otherwise.
bool BuildSpecialPage(scenekit::SceneNode& page, scenekit::SceneNode& bar, scenekit::SceneNode& shops,
                      const std::string& tab, const ShopRefs& refs);

}  // namespace garagegen

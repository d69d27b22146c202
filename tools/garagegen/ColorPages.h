#pragma once
// The customisation screen's colour pages: a colour picker on the right of the screen,
// the buy button in the page's bar, and the page's shop object.
#include <string>

#include "tools/scenekit/SceneNode.h"

namespace garagegen {

struct ShopRefs {
  const scenekit::SceneNode* notEnough = nullptr;  // the not-enough-money notice
  const scenekit::SceneNode* effects = nullptr;    // the garage's feedback sounds
};

// A colour picker with its swatch "Result", anchored at the page's right middle, its pivot
// (x, y) from there.
scenekit::SceneNode& ColorPicker(scenekit::SceneNode& page, const std::string& name, float x, float y);

// The colour page of `tab`, when it is one; false otherwise.
bool BuildColorPage(scenekit::SceneNode& page, scenekit::SceneNode& bar, scenekit::SceneNode& shops,
                    const std::string& tab, const ShopRefs& refs);

}  // namespace garagegen

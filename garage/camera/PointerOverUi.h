#pragma once

namespace game {

// True when the mouse or any current touch is over a UI element, so that a press on a
// button never also turns a garage camera.
bool PointerOverUi();

}  // namespace game

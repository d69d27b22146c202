#pragma once
// What a UI pointer handler is told: which pointer (finger id; the mouse is
// finger -1), where it is and how far it moved this frame (screen pixels,
// origin lower left), and the objects it pressed, drags and hovers.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
  std::int64_t pointerId = 0;
  Vec2 position{0.f};
  Vec2 delta{0.f};
  Vec2 pressPosition{0.f};
  Ref<GameObject> pointerEnter;    // topmost element under the pointer
  Ref<GameObject> pointerPress;    // the object that took the press
  Ref<GameObject> pointerDrag;     // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;  // false: dragging starts with the first movement
};

}  // namespace engine

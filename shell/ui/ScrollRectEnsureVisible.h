#pragma once
// The hook the car list calls when a car is chosen. The list keeps its scroll position:
// the player scrolled it to the car they tapped.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class ScrollRectEnsureVisible final : public engine::Component {
  ENGINE_COMPONENT(ScrollRectEnsureVisible)

 public:
  void CenterToItem(const engine::GameObject& item) { (void)item; }
};

}  // namespace game

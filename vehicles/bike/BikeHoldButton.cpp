#include "vehicles/bike/BikeHoldButton.h"

namespace game {

void BikeHoldButton::OnPointerDown(engine::PointerEventData&) {
  if (held_) return;
  held_ = true;
  onPress.Invoke();
}

void BikeHoldButton::OnPointerUp(engine::PointerEventData&) {
  if (!held_) return;
  held_ = false;
  onRelease.Invoke();
}

// A button hidden under a finger (the rider got off) would otherwise hold its input on.
void BikeHoldButton::OnDisable() {
  if (!held_) return;
  held_ = false;
  onRelease.Invoke();
}

}  // namespace game

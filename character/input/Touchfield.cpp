/*
 * Follows the pointer that pressed the area and stores its movement each frame, or zero while
 * released.
 */
#include "character/input/Touchfield.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void Touchfield::OnPointerDown(engine::PointerEventData& data) {
  Pressed = true;
  pointerId_ = data.pointerId;
  // Starting from the press point keeps the jump from the previous touch out of the first
  // distance.
  PointerOld = data.position;
}

void Touchfield::OnPointerUp(engine::PointerEventData&) { Pressed = false; }

void Touchfield::Update() {
  if (!Pressed) {
    TouchDistance = engine::Vec2(0.f);
    return;
  }
  // The mouse position stands unless a touch carries the pressing pointer's id.
  engine::Vec2 now = engine::Input::MousePosition();
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.fingerId == pointerId_) now = touch.position;
  }
  TouchDistance = now - PointerOld;
  PointerOld = now;
}

}  // namespace game

/*
 * Turns the finger's offset from the background's centre into a stick input no longer than 1, and
 * places the handle to match. Releasing the finger returns both to zero.
 */
#include "vehicle/hud/Dravik_UIJoystick.h"

#include <glm/geometric.hpp>

namespace game {

void Dravik_UIJoystick::Fields(engine::FieldVisitor& v) {
  FIELD(v, backgroundSprite);
  FIELD(v, handleSprite);
}

void Dravik_UIJoystick::Start() {
  if (!backgroundSprite) return;
  const auto corners = backgroundSprite->WorldCorners();
  // Opposite corners average to the centre. It is measured once, so the background must stay where
  // it was at Start.
  joystickCenter_ = engine::Vec2((corners[0] + corners[2]) * 0.5f);
}

void Dravik_UIJoystick::OnDrag(engine::PointerEventData& data) {
  if (!backgroundSprite) return;
  const engine::Vec2 d = data.position - joystickCenter_;
  // The finger is measured in screen pixels, the handle placed in the canvas's units.
  const auto corners = backgroundSprite->WorldCorners();
  const float screenRadius = (corners[2].x - corners[0].x) * 0.5f;
  const float length = glm::length(d);
  // Guards both divisions below against zero.
  if (length <= 0.00001f || screenRadius <= 0.f) {
    joystickInput_ = engine::Vec2(0.f);
  } else {
    // With a radius of 100 pixels, 50 to the right gives 0.5, while 300 is cut to 1 with its
    // direction kept.
    joystickInput_ = length > screenRadius ? d / length : d / screenRadius;
  }
  if (handleSprite) handleSprite->SetAnchoredPosition(joystickInput_ * backgroundSprite->rect().width * 0.5f);
}

// The stick follows the finger from the first pixel.
void Dravik_UIJoystick::OnInitializePotentialDrag(engine::PointerEventData& data) { data.useDragThreshold = false; }

void Dravik_UIJoystick::OnPointerUp(engine::PointerEventData&) {
  joystickInput_ = engine::Vec2(0.f);
  if (handleSprite) handleSprite->SetAnchoredPosition(engine::Vec2(0.f));
}

}  // namespace game

/*
 * Turns presses and drags on the stick's background into an input vector and moves the knob to
 * match. Horizontal and Vertical read that vector, and releasing clears it, which hands both back
 * to the engine axes.
 */
#include "character/input/JoystickVirtual.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace game {

float JoystickVirtual::Horizontal() const { return input_.x != 0.f ? input_.x : engine::Input::GetAxis("Horizontal"); }

float JoystickVirtual::Vertical() const { return input_.z != 0.f ? input_.z : engine::Input::GetAxis("Vertical"); }

void JoystickVirtual::OnPointerDown(engine::PointerEventData& data) {
  IsPressed = true;
  // A press counts as a drag at once, so the stick deflects before the finger moves.
  OnDrag(data);
}

void JoystickVirtual::OnDrag(engine::PointerEventData& data) {
  if (!BackgroundImage) return;
  auto* background = engine::RectTransform::Of(BackgroundImage->gameObject());
  engine::Vec2 local;
  if (background == nullptr || !background->ScreenPointToLocalPoint(data.position, local)) return;
  const engine::Vec2 size(background->rect().width, background->rect().height);
  // Guards the division below against a background without area.
  if (size.x <= 0.f || size.y <= 0.f) return;
  const engine::Vec2 p = local / size;
  // On a 200 by 200 background, local (-50, 150) gives p (-0.25, 0.75) and input (0.5, 0, 0.5).
  input_ = engine::Vec3(2.f * p.x + 1.f, 0.f, 2.f * p.y - 1.f);
  if (engine::math::Magnitude(input_) > 1.f) input_ = engine::math::Normalized(input_);
  if (JoystickImage) {
    if (auto* knob = engine::RectTransform::Of(JoystickImage->gameObject()))
      knob->SetAnchoredPosition({input_.x * size.x * JoystickMaxDistance, input_.z * size.y * JoystickMaxDistance});
  }
}

void JoystickVirtual::OnPointerUp(engine::PointerEventData&) {
  IsPressed = false;
  input_ = engine::Vec3(0.f);
  if (JoystickImage) {
    if (auto* knob = engine::RectTransform::Of(JoystickImage->gameObject())) knob->SetAnchoredPosition({0, 0});
  }
}

}  // namespace game

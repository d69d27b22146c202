/*
 * Turns a finger's travel into a knob offset and two axis values. Start records the rest position,
 * OnPointerDown the grab point, and each drag passes the difference from the grab point to Place,
 * which moves the knob and sets the values together. Update eases the values only while no finger
 * is down.
 */
#include "vehicles/tank/Tormund_UIJoystickController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "vehicles/tank/Tormund_Settings.h"

namespace game {

namespace math = engine::math;

void Tormund_UIJoystickController::Start() {
  if (const auto* knob = engine::RectTransform::Of(gameObject())) start_ = knob->anchoredPosition();
}

bool Tormund_UIJoystickController::PointerLocal(const engine::PointerEventData& data, engine::Vec2& local) const {
  const auto* knob = engine::RectTransform::Of(gameObject());
  // Measured in the parent's frame because the knob itself moves with the finger.
  const engine::RectTransform* parent = knob ? knob->ParentRect() : nullptr;
  return parent != nullptr && parent->ScreenPointToLocalPoint(data.position, local);
}

void Tormund_UIJoystickController::OnPointerDown(engine::PointerEventData& data) {
  pressing = true;
  PointerLocal(data, press_);
}

void Tormund_UIJoystickController::OnDrag(engine::PointerEventData& data) {
  engine::Vec2 local;
  if (PointerLocal(data, local)) Place(local - press_);
}

void Tormund_UIJoystickController::OnPointerUp(engine::PointerEventData&) {
  pressing = false;
  Place(engine::Vec2(0.f));
}

// A range of 0 or less would divide by zero: such a stick gives nothing.
void Tormund_UIJoystickController::Place(engine::Vec2 offset) {
  const float range = static_cast<float>(MovementRange);
  const float r = range > 0 ? range : 0.f;
  engine::Vec2 moved(0.f);
  // With a range of 100, an offset of (150, -40) moves the knob by (100, -40) and gives horizontal
  // 1 and vertical -0.4; an axis not in use stays at 0.
  if (axesToUse != JoystickAxes::OnlyVertical) moved.x = math::Clamp(offset.x, -r, r);
  if (axesToUse != JoystickAxes::OnlyHorizontal) moved.y = math::Clamp(offset.y, -r, r);
  if (auto* knob = engine::RectTransform::Of(gameObject())) knob->SetAnchoredPosition(start_ + moved);
  horizontal = r > 0 ? moved.x / r : 0.f;
  vertical = r > 0 ? moved.y / r : 0.f;
}

void Tormund_UIJoystickController::Update() {
  // No easing while pressed, so a finger held still keeps the last values until release.
  if (!pressing) {
    const float step = Tormund_Settings::Instance().UIButtonGravity * engine::Time::DeltaTime();
    vertical = math::MoveTowards(vertical, 0, step);
    horizontal = math::MoveTowards(horizontal, 0, step);
  }
  vertical = math::Clamp(vertical, -1.f, 1.f);
  horizontal = math::Clamp(horizontal, -1.f, 1.f);
}

}  // namespace game

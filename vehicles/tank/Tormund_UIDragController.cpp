/*
 * Turns drag movement into two axis values and lets them decay in frames that brought no drag
 * event. OnDrag stamps the frame number, which Update compares with the current one.
 */
#include "vehicles/tank/Tormund_UIDragController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "vehicles/tank/Tormund_Settings.h"

namespace game {

namespace math = engine::math;

namespace {
constexpr float kPerPixel = -0.08f;
}  // namespace

void Tormund_UIDragController::OnBeginDrag(engine::PointerEventData&) { pressing = true; }

void Tormund_UIDragController::OnDrag(engine::PointerEventData& data) {
  const float sensitivity = Tormund_Settings::Instance().UIButtonSensitivity;
  vertical = math::Clamp(data.delta.y * sensitivity * kPerPixel, -1.f, 1.f);
  horizontal = math::Clamp(data.delta.x * sensitivity * kPerPixel, -1.f, 1.f);
  dragFrame_ = engine::Time::FrameCount();
}

void Tormund_UIDragController::OnEndDrag(engine::PointerEventData&) { pressing = false; }

void Tormund_UIDragController::Update() {
  if (dragFrame_ == engine::Time::FrameCount()) return;
  const float step = Tormund_Settings::Instance().UIButtonGravity * engine::Time::DeltaTime();
  vertical = math::MoveTowards(vertical, 0, step);
  horizontal = math::MoveTowards(horizontal, 0, step);
}

}  // namespace game

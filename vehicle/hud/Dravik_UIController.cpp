/*
 * Merges its own pointer events with the pressed state of a Button or Slider on the same object,
 * and turns them each frame into an input from 0 to 1 that Dravik_MobileButtons reads.
 */
#include "vehicle/hud/Dravik_UIController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

void Dravik_UIController::Awake() {
  button_ = GetComponent<engine::Button>();
  slider_ = GetComponent<engine::Slider>();
}

void Dravik_UIController::OnPointerDown(engine::PointerEventData&) { ownPress_ = true; }
void Dravik_UIController::OnPointerUp(engine::PointerEventData&) { ownPress_ = false; }

bool Dravik_UIController::WidgetPressed() const {
  if (button_) return button_->IsPressed();
  if (slider_) return slider_->IsPressed();
  return false;
}

void Dravik_UIController::Update() {
  pressing = ownPress_ || WidgetPressed();
  const float dt = engine::Time::DeltaTime();
  if (button_ && !button_->IsInteractable()) {
    pressing = false;
    // A locked control drops to zero at once instead of ramping down.
    input = 0;
  } else if (slider_ && !slider_->IsInteractable()) {
    pressing = false;
    input = 0;
    slider_->SetValue(0);
  } else if (slider_) {
    input = pressing ? slider_->value() : 0.f;
    // Writing the value back makes the slider spring to zero when let go.
    slider_->SetValue(input);
  } else {
    const Dravik_Settings* settings = Dravik_Settings::Instance();
    const float sensitivity = settings ? settings->UIButtonSensitivity : 3.f;
    const float gravity = settings ? settings->UIButtonGravity : 5.f;
    // With the fallback rates, full input takes a third of a second and the fall back 0.2 s.
    input += pressing ? dt * sensitivity : -dt * gravity;
  }
  input = engine::math::Clamp01(input);
}

// Clears a held press, so the control doesn't come back still pressed.
void Dravik_UIController::OnDisable() {
  input = 0;
  pressing = false;
  ownPress_ = false;
}

}  // namespace game

/*
 * Turns pointer presses on a UI button into presses of a virtual key, with held_ keeping presses
 * and releases in pairs.
 */
#include "shell/ui/KeyButton.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace game {

void KeyButton::Awake() { code_ = engine::KeyCodeFromName(key).value_or(engine::KeyCode::None); }

void KeyButton::OnPointerDown(engine::PointerEventData&) { Hold(true); }
void KeyButton::OnPointerUp(engine::PointerEventData&) { Hold(false); }
void KeyButton::OnDisable() { Hold(false); }

void KeyButton::Hold(bool held) {
  engine::InputSystem* input = engine::Input::System();
  // Repeats stop here, so a disable after the finger has lifted sends no second release. Without a
  // key or an input system held_ stays as it was.
  if (held == held_ || input == nullptr || code_ == engine::KeyCode::None) return;
  held_ = held;
  if (held) {
    input->Virtual().PressKey(code_);
  } else {
    input->Virtual().ReleaseKey(code_);
  }
}

}  // namespace game

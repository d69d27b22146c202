/*
 * Sends pointer clicks and presses from code through the same active and interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  FIELD(v, onClick);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine

#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

void ColorBlock::Fields(FieldVisitor& v) {
  FIELD(v, normalColor);
  FIELD(v, highlightedColor);
  FIELD(v, pressedColor);
  FIELD(v, disabledColor);
  FIELD(v, colorMultiplier);
}

void Selectable::Fields(FieldVisitor& v) {
  Field(v, "interactable", interactable_);
  FIELD(v, transition);
  FIELD(v, colors);
  FIELD(v, targetGraphic);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::For(gameObject()).interactable;
}

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  if (!value) pressed_ = false;
  UpdateTint();
}

void Selectable::UpdateTint() {
  Graphic* graphic = targetGraphic.Get();
  if (graphic == nullptr || transition != Transition::ColorTint) return;
  Color tint = colors.normalColor;
  if (!IsInteractable()) {
    tint = colors.disabledColor;
  } else if (pressed_) {
    tint = colors.pressedColor;
  } else if (hovered_) {
    tint = colors.highlightedColor;
  }
  const float m = colors.colorMultiplier;
  graphic->tint = {tint.r * m, tint.g * m, tint.b * m, tint.a * m};
}

void Selectable::LateUpdate() { UpdateTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
  UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
  UpdateTint();
}
void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  UpdateTint();
}
void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  UpdateTint();
}
void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  UpdateTint();
}

}  // namespace engine

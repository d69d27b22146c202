#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

void ColorBlock::Fields(FieldVisitor& v) {
  Field(v, "normalColor", normalColor);
  Field(v, "highlightedColor", highlightedColor);
  Field(v, "pressedColor", pressedColor);
  Field(v, "disabledColor", disabledColor);
  Field(v, "colorMultiplier", colorMultiplier);
}

void Selectable::Fields(FieldVisitor& v) {
  Field(v, "interactable", interactable_);
  Field(v, "transition", transition);
  Field(v, "colors", colors);
  Field(v, "targetGraphic", targetGraphic);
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

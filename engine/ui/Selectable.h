#pragma once
// Base of the interactive widgets: the interactable switch (also off when a
// canvas group above says so) and the colour-tint transition of the target
// graphic through normal, highlighted, pressed and disabled.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

enum class Transition { None, ColorTint };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.f;
  void Fields(FieldVisitor& v);
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool IsInteractable() const;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // This object's graphic unless set.
  Ref<Graphic> targetGraphic;

  bool IsPressed() const { return pressed_; }
  // Applies the tint of the current state (also done every late frame).
  void UpdateTint();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine

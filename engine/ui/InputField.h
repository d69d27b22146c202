#pragma once
// A one-line text entry. A press focuses it; typed text (EventSystem::
// SubmitText) and Backspace edit it while it is focused and interactable;
// Return, or focus moving elsewhere, ends the edit. The text is kept in
// logical order and shown through ShapeForDisplay, so typed Persian joins and
// reads right to left.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable {
  ENGINE_COMPONENT(InputField)

 public:
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void LateUpdate() override;

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the text is empty
  int characterLimit = 0;    // characters; 0 = no limit
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the limit; fires onValueChanged when it changes.
  void SetText(std::string text);
  bool isFocused() const;

  // Editing input, routed by the event system to the focused field.
  void Type(std::string_view utf8);
  void Backspace();
  void Submit();

  void OnPointerDown(PointerEventData& data) override;

 private:
  void Refresh();
  void EndEdit();

  std::string text_;
  bool editing_ = false;
};

}  // namespace engine

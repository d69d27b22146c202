/*
 * Edits a string by code points and keeps the shown text and the placeholder in step with it. Type
 * and Backspace work on a UTF-32 copy and store it through SetText, which applies the limit,
 * refreshes the display and notifies listeners. An edit is live while `editing_` is set and this
 * object is the event system's selection; Submit or LateUpdate closes it through EndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ShapeForDisplay.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  FIELD(v, textComponent);
  FIELD(v, placeholder);
  FIELD(v, characterLimit);
  Field(v, "text", text_);
  FIELD(v, onValueChanged);
  FIELD(v, onEndEdit);
}

void InputField::OnEnable() { Refresh(); }

bool InputField::isFocused() const {
  const EventSystem* events = EventSystem::current();
  return editing_ && events != nullptr && events->currentSelectedGameObject() == &gameObject();
}

void InputField::SetText(std::string text) {
  std::u32string characters = Utf8ToUtf32(text);
  // The limit counts code points, not bytes, so cutting never splits a UTF-8 sequence.
  if (characterLimit > 0 && characters.size() > static_cast<size_t>(characterLimit)) {
    characters.resize(static_cast<size_t>(characterLimit));
  }
  std::string next = Utf32ToUtf8(characters);
  // Unchanged text stops here, so a listener that sets the same text again does not cause another
  // event.
  if (next == text_) return;
  text_ = std::move(next);
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::Type(std::string_view utf8) {
  if (!isFocused() || !IsInteractable()) return;
  std::u32string characters = Utf8ToUtf32(text_);
  for (char32_t c : Utf8ToUtf32(utf8)) {
    if (c == U'\n' || c == U'\r') {
      Submit();
      return;
    }
    // Control characters are not text.
    if (c < 0x20 || c == 0x7F) continue;
    if (characterLimit > 0 && characters.size() >= static_cast<size_t>(characterLimit)) break;
    characters.push_back(c);
  }
  SetText(Utf32ToUtf8(characters));
}

void InputField::Backspace() {
  if (!isFocused() || !IsInteractable() || text_.empty()) return;
  std::u32string characters = Utf8ToUtf32(text_);
  characters.pop_back();
  SetText(Utf32ToUtf8(characters));
}

void InputField::Submit() {
  if (!isFocused()) return;
  // Clearing `editing_` before the selection keeps LateUpdate from ending the same edit again and
  // firing onEndEdit twice.
  EndEdit();
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void InputField::EndEdit() {
  editing_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) editing_ = true;
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  const EventSystem* events = EventSystem::current();
  if (editing_ && (events == nullptr || events->currentSelectedGameObject() != &gameObject())) EndEdit();
}

void InputField::Refresh() {
  if (Text* shown = textComponent.Get()) shown->SetText(ShapeForDisplay(std::string_view(text_)));
  // Hiding through the tint's alpha leaves the placeholder's own `color` untouched.
  if (Graphic* hint = placeholder.Get()) hint->tint.a = text_.empty() ? 1.f : 0.f;
}

}  // namespace engine

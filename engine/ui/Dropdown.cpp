/*
 * Keeps a chosen index into a list of texts and builds the popup that changes it. Show clears the
 * template's children and creates a button for each option; a button's click calls SetValue and
 * then Hide. Both setters go through Set, which clamps, stores, refreshes the caption and only
 * then notifies. Whether the list is open is not stored but read from the template object's active
 * flag.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {

void Dropdown::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  FIELD(v, options);
  Field(v, "value", value_);
  FIELD(v, captionText);
  FIELD(v, listTemplate);
  FIELD(v, itemHeight);
  FIELD(v, itemFontSize);
  FIELD(v, onValueChanged);
}

void Dropdown::Start() {
  if (RectTransform* list = listTemplate.Get()) list->gameObject().SetActive(false);
  RefreshShownValue();
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0. An empty list gives 0, since clamp must not
  // get an upper bound of -1.
  const int next = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  // An unchanged index skips the caption too, so after editing the option texts call
  // RefreshShownValue directly.
  if (next == value_) return;
  value_ = next;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.Get();
  if (caption == nullptr) return;
  // value_ can lie outside the options, for example when they are empty or were shortened later;
  // the caption is then blank.
  const bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
  caption->SetText(valid ? options[static_cast<size_t>(value_)] : std::string());
}

bool Dropdown::IsExpanded() const {
  const RectTransform* list = listTemplate.Get();
  return list != nullptr && list->gameObject().ActiveSelf();
}

void Dropdown::Show() {
  RectTransform* list = listTemplate.Get();
  if (list == nullptr || IsExpanded()) return;
  // Last opening's items go at the end of the frame; hidden now, they neither draw nor take presses.
  for (Transform* child : std::vector<Transform*>(list->transform().Children())) {
    child->gameObject().SetActive(false);
    if (auto* runtime = Runtime::TryCurrent()) runtime->Destroy(&child->gameObject());
  }
  // Three options at height 40 make the list 120 high; its width is kept.
  list->SetSizeDelta({list->sizeDelta().x, itemHeight * static_cast<float>(options.size())});
  Scene* scene = gameObject().GetScene();
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* item = scene->CreateObject("Item " + std::to_string(i), &list->gameObject());
    auto* rect = item->AddComponent<RectTransform>();
    rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rect->SetPivot({0.5f, 1.f});
    rect->SetSizeDelta({0.f, itemHeight});
    // Items hang from the top edge, so offsets go negative: item 2 at height 40 sits at -80.
    rect->SetAnchoredPosition({0.f, -itemHeight * static_cast<float>(i)});
    item->AddComponent<Image>()->color = i == static_cast<size_t>(value_) ? Color(0.8f, 0.9f, 1.f) : Color::White();
    auto* button = item->AddComponent<Button>();
    const int index = static_cast<int>(i);
    // The listener holds a Ref and checks it on each click, rather than capturing a raw this.
    Ref<Dropdown> self(this);
    button->onClick.AddListener([self, index] {
      if (Dropdown* dropdown = self.Get()) {
        dropdown->SetValue(index);
        dropdown->Hide();
      }
    });
    GameObject* label = scene->CreateObject("Item Label", item);
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->SetAnchors(Vec2(0.f), Vec2(1.f));
    labelRect->SetSizeDelta(Vec2(0.f));
    auto* text = label->AddComponent<Text>();
    text->SetText(options[i]);
    text->color = Color::Black();
    // RaycastTop skips the label, so the pointer is tested against the item behind it.
    text->raycastTarget = false;
    text->settings.fontSize = itemFontSize;
    text->settings.alignment = TextAnchor::MiddleCenter;
  }
  list->gameObject().SetActive(true);
}

void Dropdown::Hide() {
  if (RectTransform* list = listTemplate.Get()) list->gameObject().SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

}  // namespace engine

#pragma once
// A choice among text options. The caption shows the chosen option; a click
// opens the list (the `listTemplate` object, filled with one button per
// option), and choosing an item sets the value and closes it. Setting the
// value fires onValueChanged when it changes.
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Dropdown)

 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;

  std::vector<std::string> options;
  Ref<Text> captionText;
  Ref<RectTransform> listTemplate;  // hidden until the list opens
  float itemHeight = 40.f;          // canvas units
  int itemFontSize = 24;            // pixels
  UiEvent<int> onValueChanged;

  int value() const { return value_; }
  // Kept within the options; fires onValueChanged when it changes.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void RefreshShownValue();
  void Show();
  void Hide();
  bool IsExpanded() const;

  void OnPointerClick(PointerEventData& data) override;

 private:
  void Set(int v, bool notify);
  int value_ = 0;
};

}  // namespace engine

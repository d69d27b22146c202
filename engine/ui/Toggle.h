#pragma once
// An on/off selectable. Its checkmark graphic shows while on. Setting isOn
// from code fires onValueChanged when the value changes, as a click does.
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Toggle)

 public:
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Graphic> graphic;  // the checkmark
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;

 private:
  void Set(bool on, bool notify);
  void ShowCheckmark();

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

}  // namespace engine

/*
 * Keeps an on/off value in step with its checkmark, its group and its listeners. Code and clicks
 * both change the value through Set, which asks the group whether switching off is allowed and
 * tells it when this toggle goes on. The toggle is registered with its group only while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  Field(v, "isOn", isOn_);
  FIELD(v, graphic);
  Field(v, "group", group_);
  FIELD(v, onValueChanged);
}

void Toggle::OnEnable() {
  // Registering comes first, so that the group counts this toggle as on while it turns the others
  // off.
  if (auto* g = group_.Get()) {
    g->Register(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
  ShowCheckmark();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (auto* g = group_.Get()) g->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (auto* old = group_.Get()) old->Unregister(this);
  group_.Reset(group);
  // A disabled toggle only stores the group; OnEnable registers it later.
  if (group != nullptr && IsActiveAndEnabled()) {
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.Get();
  if (!on && g != nullptr && !g->allowSwitchOff && IsActiveAndEnabled()) {
    // The last one on in a group that must keep one stays on.
    if (g->ActiveToggles().size() <= 1) return;
  }
  // Must be set before the group is told. The others switch off through this same method, and with
  // this toggle already counted as on they are not the last one and may go off.
  isOn_ = on;
  if (on && g != nullptr && IsActiveAndEnabled()) g->NotifyToggleOn(this);
  ShowCheckmark();
  // Comes last, so listeners see the group and the checkmark already settled.
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheckmark() {
  if (Graphic* mark = graphic.Get()) mark->tint.a = isOn_ ? 1.f : 0.f;
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine

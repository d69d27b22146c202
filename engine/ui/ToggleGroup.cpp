/*
 * Holds references to the registered toggles and switches the rest off when one goes on. The
 * switching goes back through Toggle::SetIsOn, so each toggle turned off fires its own event and
 * calls ActiveToggles here in turn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Also drops references whose toggle is gone.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t.Get() == toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  const auto toggles = toggles_;  // turning one off may change the list
  for (const Ref<Toggle>& other : toggles) {
    // Checked on each pass, since a listener run by an earlier switch may have destroyed or
    // changed this toggle.
    if (other.Get() != nullptr && other.Get() != toggle && other->isOn()) other->SetIsOn(false);
  }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& t : toggles_) {
    if (t.Get() != nullptr && t->isOn()) on.push_back(t.Get());
  }
  return on;
}

}  // namespace engine

/*
 * Ties each tab to the group of the same index and keeps at most one group showing.
 */
#include "garage/outfit/OutfitColorTabs.h"

#include "engine/ui/Button.h"

namespace game {

void OutfitColorTabs::Start() {
  for (size_t i = 0; i < Tabs.size(); ++i) {
    auto* button = Tabs[i] ? Tabs[i]->GetComponent<engine::Button>() : nullptr;
    if (button != nullptr) button->onClick.AddListener([this, i] { Show(i); });
  }
  Show(0);
}

void OutfitColorTabs::Show(size_t group) {
  for (size_t i = 0; i < Groups.size(); ++i)
    if (Groups[i] && i != group) Groups[i]->SetActive(false);
  // A tab with no matching group, say index 3 of 3 groups, leaves them all hidden.
  if (group < Groups.size() && Groups[group]) Groups[group]->SetActive(true);
}

}  // namespace game

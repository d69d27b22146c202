#pragma once
// The outfit screen's right side holds more colour pickers than fit beside the character, so
// it shows one group at a time: each tab button shows its group and hides the others. The
// first group shows when the screen first opens.
//
// Scene data ("Garage"): on the outfit page.
//   Tabs     objects with the tab buttons
//   Groups   the groups they show, in the same order
#include <vector>

#include "engine/core/Component.h"

namespace game {

class OutfitColorTabs final : public engine::Component {
  ENGINE_COMPONENT(OutfitColorTabs)

 public:
  std::vector<engine::Ref<engine::GameObject>> Tabs, Groups;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Tabs);
    FIELD(v, Groups);
  }

  void Show(size_t group);

 protected:
  void Start() override;
};

}  // namespace game

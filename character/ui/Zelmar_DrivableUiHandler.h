#pragma once
// Shows the driving-HUD extras that only the player's own, fully equipped car offers, and
// hides them in a drivable car of the map.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Zelmar_DrivableUiHandler final : public engine::Component {
  ENGINE_COMPONENT(Zelmar_DrivableUiHandler)

 public:
  std::vector<engine::Ref<engine::GameObject>> DrivableUis;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, DrivableUis); }

  // The player's own car.
  void IsDravikCompleteCar() { ShowAll(true); }
  // A drivable car of the map.
  void IsDrivableCar() { ShowAll(false); }

 private:
  void ShowAll(bool shown) {
    for (const auto& ui : DrivableUis)
      if (engine::GameObject* o = ui.Get()) o->SetActive(shown);
  }
};

}  // namespace game

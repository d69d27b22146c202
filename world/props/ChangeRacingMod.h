#pragma once
// Picks the driving behaviour of the map when it starts: in "City" the saved "RaceMode"
// chooses (1 simulator, else drift), "Airport" drifts, every other map simulates.
#include "engine/core/Component.h"

namespace game {

class ChangeRacingMod final : public engine::Component {
  ENGINE_COMPONENT(ChangeRacingMod)

 protected:
  void Start() override;
};

}  // namespace game

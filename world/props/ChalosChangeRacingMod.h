#pragma once
// The bundle map's driving behaviour: drift when the saved "ChalosRaceMode" is set, else
// simulator.
#include "engine/core/Component.h"

namespace game {

class ChalosChangeRacingMod final : public engine::Component {
  ENGINE_COMPONENT(ChalosChangeRacingMod)

 protected:
  void Start() override;
};

}  // namespace game

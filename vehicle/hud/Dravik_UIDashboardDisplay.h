#pragma once
// The screen dashboard the scene registry knows as the player's canvas. It draws nothing:
// the driving HUD's gauges and buttons do. Without its inputs record beside it, it
// switches itself off.
#include "engine/core/Component.h"
#include "vehicle/hud/Dravik_DashboardInputs.h"

namespace game {

class Dravik_UIDashboardDisplay final : public engine::Component {
  ENGINE_COMPONENT(Dravik_UIDashboardDisplay)

 public:
  engine::Ref<Dravik_DashboardInputs> inputs;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, inputs); }

 protected:
  void Awake() override {
    inputs = GetComponent<Dravik_DashboardInputs>();
    if (!inputs) SetEnabled(false);
  }
};

}  // namespace game

#pragma once
// The bike's on-screen driving buttons, for a game played by touch (the package's mobile
// controller, which --touch-controls picks): whenever the bike's screen shows, they show and
// the bike rides in its touch mode; with the keyboard they stay hidden and the bike keeps its keys.
//
// Scene data: on the bike's screen.
//   Bike      the bike the screen belongs to
//   Buttons   the group of its hold buttons
#include "engine/core/Component.h"
#include "vehicles/bike/BikeControl.h"

namespace game {

class BikeTouchControls final : public engine::Component {
  ENGINE_COMPONENT(BikeTouchControls)

 public:
  engine::Ref<BikeControl> Bike;
  engine::Ref<engine::GameObject> Buttons;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Bike);
    FIELD(v, Buttons);
  }

 protected:
  void OnEnable() override;
};

}  // namespace game

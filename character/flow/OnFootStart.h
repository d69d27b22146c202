#pragma once
// Where a map's on-foot player begins. It starts seated in the player's car, and so is
// left switched off with its camera and HUD; with the on-foot option it is switched on
// beside the car instead, the driving camera and controls are put away, and the car,
// once spawned, is parked with its engine off and no player control.
//
// Scene data (each map): Player, the "Characters/ThirdPersonPlayer" copy; DrivingCamera
// and DrivingCanvas, the car's camera rig and driving HUD.
#include "engine/core/Component.h"

namespace game {

class OnFootStart final : public engine::Component {
  ENGINE_COMPONENT(OnFootStart)

 public:
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> DrivingCamera;
  engine::Ref<engine::GameObject> DrivingCanvas;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Player);
    FIELD(v, DrivingCamera);
    FIELD(v, DrivingCanvas);
  }

 protected:
  void Start() override;

 private:
  engine::Routine ParkTheCar();
};

}  // namespace game

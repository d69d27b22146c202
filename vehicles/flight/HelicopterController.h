#pragma once
// Flies the helicopter: the shared flight model, with the rotors and the engine's pitch
// following the engine force.
#include "vehicles/flight/FlightController.h"
#include "vehicles/flight/HeliRotorController.h"

namespace game {

class HelicopterController final : public FlightController {
  ENGINE_COMPONENT(HelicopterController)

 public:
  engine::Ref<HeliRotorController> MainRotorController;
  engine::Ref<HeliRotorController> SubRotorController;

  void Fields(engine::FieldVisitor& v) override {
    FlightFields(v);
    FIELD(v, MainRotorController);
    FIELD(v, SubRotorController);
  }

 protected:
  Figures figures() const override { return {0.1f, 0.5f, 1.2f}; }
  void EngineForceChanged(float force) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game

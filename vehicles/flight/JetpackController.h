#pragma once
// Flies the jetpack: the shared flight model with its own engine steps and a lower pitch;
// its exit button shows only while it touches something.
#include "vehicles/flight/FlightController.h"

namespace game {

class JetpackController final : public FlightController {
  ENGINE_COMPONENT(JetpackController)

 public:
  engine::Ref<engine::GameObject> JetpackExitButton;

  void Fields(engine::FieldVisitor& v) override {
    FlightFields(v);
    FIELD(v, JetpackExitButton);
  }

 protected:
  Figures figures() const override { return {0.5f, 0.8f, 0.7f}; }
  void GroundChanged(bool onGround) override;
};

}  // namespace game

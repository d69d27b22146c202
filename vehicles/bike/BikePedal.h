#pragma once
// Turns the bicycle's crank with the speed while its controller runs; the feet on the
// pedals turn back by as much, so they stay level.
#include "engine/core/Component.h"
#include "vehicles/bike/BikeControl.h"

namespace game {

class BikePedal final : public engine::Component {
  ENGINE_COMPONENT(BikePedal)

 public:
  engine::Ref<BikeControl> _BikeScript;
  engine::Ref<engine::GameObject> PedalBar, LeftFoot, RightFoot;
  float rotationSpeed = 100;  // degrees per second per unit of bike speed

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, _BikeScript);
    FIELD(v, PedalBar);
    FIELD(v, LeftFoot);
    FIELD(v, RightFoot);
    FIELD(v, rotationSpeed);
  }

  float Turned() const { return turned_; }  // degrees the crank has turned

 protected:
  void Update() override;

 private:
  float turned_ = 0;
};

}  // namespace game

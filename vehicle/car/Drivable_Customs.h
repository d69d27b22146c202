#pragma once
// Marks a car of the map that the player may board but that is not one of the player's own
// customised cars: it only shows or hides the driver model sitting in it.
#include "engine/core/Component.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace game {

class Drivable_Customs final : public engine::Component {
  ENGINE_COMPONENT(Drivable_Customs)

 public:
  engine::Ref<engine::GameObject> DriverModel;
  float GetSteerWheelAngle = 0;  // the car's steering-wheel degrees per wheel degree

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, DriverModel);
    FIELD(v, GetSteerWheelAngle);
  }

  void ActiveDriver(bool shown) {
    if (engine::GameObject* model = DriverModel.Get()) model->SetActive(shown);
  }

 protected:
  void Awake() override {
    if (const auto* car = GetComponent<Dravik_CarControllerV3>()) GetSteerWheelAngle = car->steeringWheelAngleMultiplier;
  }
};

}  // namespace game

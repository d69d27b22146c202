#pragma once
// The touch buttons of the bike's screen: they drive the mounted bike, put a slow bike
// that left the ground back up and switch its head light. A bicycle shows no head-light,
// wheelie or hand-brake button.
#include "engine/core/Component.h"
#include "vehicles/bike/BikeControl.h"

namespace game {

class BikeBehaviorControl final : public engine::Component {
  ENGINE_COMPONENT(BikeBehaviorControl)

 public:
  engine::Ref<BikeControl> _bikeController;  // the bike ridden, set on mounting
  engine::Ref<engine::GameObject> HeadlightBTN, WheeleBTN, HandBrakeBTN;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, _bikeController);
    FIELD(v, HeadlightBTN);
    FIELD(v, WheeleBTN);
    FIELD(v, HandBrakeBTN);
  }

  void BikeAccelForward(float value);
  void BikeAccelBack(float value);
  void BikeSteer(float value);
  void BikeHandBrake(bool held);
  void BikeShift(bool held);
  void RestBike();
  void OnOrOffheadLight();
  void ActiveControllerForBycycle(bool bicycle);

 protected:
  void Awake() override;
};

}  // namespace game

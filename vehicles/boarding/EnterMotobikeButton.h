#pragma once
// The motorbike's enter and exit buttons: a press gets on or off the bike of the zone the
// character stands in. Getting on also hands the bike to the rider's animation and the
// bike's touch buttons, in bicycle mode when the bike has pedals.
#include "vehicles/bike/BikeAnimation.h"
#include "vehicles/bike/BikeBehaviorControl.h"
#include "vehicles/boarding/BoardingButton.h"
#include "vehicles/boarding/EnterExitMotorbike.h"

namespace game {

class EnterMotobikeButton final : public BoardingButton {
  ENGINE_COMPONENT(EnterMotobikeButton)

 public:
  engine::Ref<EnterExitMotorbike> Controller;
  engine::Ref<BikeAnimation> _bikeAnimation;
  engine::Ref<BikeBehaviorControl> Behavirr;

  void Fields(engine::FieldVisitor& v) override {
    ButtonFields(v);
    FIELD(v, Controller);
    FIELD(v, _bikeAnimation);
    FIELD(v, Behavirr);
  }

  void Press() override;
};

}  // namespace game

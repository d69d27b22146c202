#pragma once
// The motorbike's enter and exit buttons: a click (or, on the exit button, the character
// dying in the saddle) gets on or off the bike of the zone the character stands in.
// Getting on also hands the bike to the rider's animation and the bike's touch buttons,
// in bicycle mode when the bike has pedals.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "vehicles/bike/BikeAnimation.h"
#include "vehicles/bike/BikeBehaviorControl.h"
#include "vehicles/boarding/EnterExitMotorbike.h"

namespace game {

class EnterMotobikeButton final : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(EnterMotobikeButton)

 public:
  bool Enter = true;  // false on the exit button
  engine::Ref<EnterExitMotorbike> Controller;
  engine::Ref<BikeAnimation> _bikeAnimation;
  engine::Ref<BikeBehaviorControl> Behavirr;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Enter);
    FIELD(v, Controller);
    FIELD(v, _bikeAnimation);
    FIELD(v, Behavirr);
  }

  void OnPointerClick(engine::PointerEventData&) override { Press(); }
  void ExitWhenDie() { Press(); }
  void Press();

 protected:
  void Awake() override;
};

}  // namespace game

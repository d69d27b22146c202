#pragma once
// The jetpack's enter and exit buttons: a press puts the jetpack of the zone on or takes
// it off.
#include "vehicles/boarding/BoardingButton.h"
#include "vehicles/boarding/EnterExitJectpack.h"

namespace game {

class EnterJetpackButton final : public BoardingButton {
  ENGINE_COMPONENT(EnterJetpackButton)

 public:
  engine::Ref<EnterExitJectpack> Controller;

  void Fields(engine::FieldVisitor& v) override {
    ButtonFields(v);
    FIELD(v, Controller);
  }

  void Press() override {
    PressOn(Controller.Get(), &EnterExitJectpack::EntredJetpack, &EnterExitJectpack::ExitedJetpack);
  }
};

}  // namespace game

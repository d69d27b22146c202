#pragma once
// The aircraft's enter and exit buttons: a press boards or leaves the aircraft of the zone
// the character stands in.
#include "vehicles/boarding/BoardingButton.h"
#include "vehicles/boarding/EnterExitPilot.h"

namespace game {

class EnterPilotButton final : public BoardingButton {
  ENGINE_COMPONENT(EnterPilotButton)

 public:
  engine::Ref<EnterExitPilot> Controller;

  void Fields(engine::FieldVisitor& v) override {
    ButtonFields(v);
    FIELD(v, Controller);
  }

  void Press() override {
    PressOn(Controller.Get(), &EnterExitPilot::EntredPilot, &EnterExitPilot::ExitedPilot);
  }
};

}  // namespace game

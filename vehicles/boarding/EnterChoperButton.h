#pragma once
// The enter and exit buttons shared by the helicopter and the tank: the vehicle-kind text
// chooses which zone a press goes to. A tank is left only once it has all but stopped; a
// press at speed does nothing.
#include <string>

#include "vehicles/boarding/BoardingButton.h"
#include "vehicles/boarding/EnterExitChoper.h"
#include "vehicles/boarding/EnterExitTank.h"

namespace game {

class EnterChoperButton final : public BoardingButton {
  ENGINE_COMPONENT(EnterChoperButton)

 public:
  engine::Ref<EnterExitChoper> Controller;
  engine::Ref<EnterExitTank> EnterTank;
  std::string WhatVhicle = "chopper";  // "chopper" or "tank"

  void Fields(engine::FieldVisitor& v) override {
    ButtonFields(v);
    FIELD(v, Controller);
    FIELD(v, EnterTank);
    FIELD(v, WhatVhicle);
  }

  void Press() override;
};

}  // namespace game

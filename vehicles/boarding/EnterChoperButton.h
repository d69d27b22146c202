#pragma once
// The enter and exit buttons shared by the helicopter and the tank: the vehicle-kind text
// chooses which zone a click (or, on the exit button, the rider dying) goes to. A tank is
// left only once it has all but stopped; a press at speed does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "vehicles/boarding/EnterExitChoper.h"
#include "vehicles/boarding/EnterExitTank.h"

namespace game {

class EnterChoperButton final : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(EnterChoperButton)

 public:
  bool Enter = true;  // false on the exit button
  engine::Ref<EnterExitChoper> Controller;
  engine::Ref<EnterExitTank> EnterTank;
  std::string WhatVhicle = "chopper";  // "chopper" or "tank"

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Enter);
    FIELD(v, Controller);
    FIELD(v, EnterTank);
    FIELD(v, WhatVhicle);
  }

  void OnPointerClick(engine::PointerEventData&) override { Press(); }
  void ExitWhenDie() { Press(); }
  void Press();

 protected:
  void Awake() override;
};

}  // namespace game

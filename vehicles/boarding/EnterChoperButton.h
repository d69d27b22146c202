#pragma once
// The helicopter's enter and exit buttons: a click, or on the exit button the pilot dying,
// gets in or out of the helicopter of the zone; a button set for another vehicle does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "vehicles/boarding/EnterExitChoper.h"

namespace game {

class EnterChoperButton final : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(EnterChoperButton)

 public:
  bool Enter = true;  // false on the exit button
  engine::Ref<EnterExitChoper> Controller;
  std::string WhatVhicle = "chopper";

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Enter);
    FIELD(v, Controller);
    FIELD(v, WhatVhicle);
  }

  void OnPointerClick(engine::PointerEventData&) override { Press(); }
  void ExitWhenDie() { Press(); }
  void Press();

 protected:
  void Awake() override;
};

}  // namespace game

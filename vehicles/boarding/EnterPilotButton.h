#pragma once
// The aircraft's enter and exit buttons: a click (or, on the exit button, the pilot dying)
// boards or leaves the aircraft of the zone the character stands in.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "vehicles/boarding/EnterExitPilot.h"

namespace game {

class EnterPilotButton final : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(EnterPilotButton)

 public:
  bool Enter = true;  // false on the exit button
  engine::Ref<EnterExitPilot> Controller;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Enter);
    FIELD(v, Controller);
  }

  void OnPointerClick(engine::PointerEventData&) override { Press(); }
  void ExitWhenDie() { Press(); }
  void Press();

 protected:
  void Awake() override;
};

}  // namespace game

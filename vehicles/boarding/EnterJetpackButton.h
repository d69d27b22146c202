#pragma once
// The jetpack's enter and exit buttons: a click, or on the exit button the wearer dying,
// puts the jetpack of the zone on or takes it off.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "vehicles/boarding/EnterExitJectpack.h"

namespace game {

class EnterJetpackButton final : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(EnterJetpackButton)

 public:
  bool Enter = true;  // false on the exit button
  engine::Ref<EnterExitJectpack> Controller;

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

#pragma once
// What every kind's enter and exit button does alike: a click, or on the exit button the
// rider dying, presses it. Each kind says what a press does to its zone.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class BoardingButton : public engine::Component, public engine::IPointerClickHandler {
 public:
  bool Enter = true;  // false on the exit button

  void OnPointerClick(engine::PointerEventData&) override { Press(); }
  void ExitWhenDie() { Press(); }
  virtual void Press() = 0;

 protected:
  void ButtonFields(engine::FieldVisitor& v) { FIELD(v, Enter); }

  // Runs `enter` or `exit` of `zone` by `Enter`; nothing without a zone.
  template <class Zone, class EnterCall, class ExitCall>
  void PressOn(Zone* zone, EnterCall enter, ExitCall exit) const {
    if (zone == nullptr) return;
    if (Enter) {
      (zone->*enter)();
    } else {
      (zone->*exit)();
    }
  }

  void Awake() override;
};

}  // namespace game

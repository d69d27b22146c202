#pragma once
// The enter/exit button of the on-foot and driving screens: a click gets into the car in
// reach or out of the car sat in. The message "ExitWhenDie" does the same, so that a
// character dying in its seat is put out to die on foot.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Zelmar_UIInteractionButton final : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(Zelmar_UIInteractionButton)

 public:
  void Fields(engine::FieldVisitor&) override {}
  void OnPointerClick(engine::PointerEventData&) override { Press(); }
  void ExitWhenDie() { Press(); }

 protected:
  void Awake() override;

 private:
  void Press();
};

}  // namespace game

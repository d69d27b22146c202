#pragma once
// One air-suspension button: held from pointer down to pointer up; its handler runs the
// step of the first held button each frame.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class PenomaticHandler;

class PenoButtonPressHandler final : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler {
  ENGINE_COMPONENT(PenoButtonPressHandler)

 public:
  enum class PenoAction { FrontUp = 0, FrontDown = 1, RearUp = 2, RearDown = 3, BothUp = 4, BothDown = 5 };

  engine::Ref<PenomaticHandler> PenoHandler;
  PenoAction PenoWhat = PenoAction::FrontUp;
  bool frontUpHeld = false, frontDownHeld = false, rearUpHeld = false, rearDownHeld = false, bothUpHeld = false,
       bothDownHeld = false;

  void Fields(engine::FieldVisitor& v) override;

  void OnPointerDown(engine::PointerEventData&) override { SetHeld(true); }
  void OnPointerUp(engine::PointerEventData&) override { SetHeld(false); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetHeld(bool held);
};

}  // namespace game

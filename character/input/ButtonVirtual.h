#pragma once
// An on-screen button of the on-foot controls. Went-down and went-up hold until the end of
// the frame of the change, so a tap pressed and released within one frame reads both.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class ButtonVirtual final : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
  ENGINE_COMPONENT(ButtonVirtual)

 public:
  bool IsPressed = false;
  bool IsPressedVisual = false;
  bool IsPressedDown = false;
  bool IsPressedUp = false;

  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;

 private:
  engine::Routine ClearAtEndOfFrame();
  bool clearing_ = false;
};

}  // namespace game

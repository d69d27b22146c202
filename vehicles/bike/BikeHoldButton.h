#pragma once
// A touch button of the bike's screen that is held rather than clicked: pressing it runs
// `onPress` and letting go (or the button being hidden while held) runs `onRelease`, so the
// bike's throttle, brake, steer, hand-brake and boost inputs hold exactly as long as a finger.
//
// Scene data: on an image of the bike's screen; both events are bound in data to the
// screen's BikeBehaviorControl handlers with their values (1 or -1 on press, 0 on release).
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace game {

class BikeHoldButton final : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
  ENGINE_COMPONENT(BikeHoldButton)

 public:
  engine::UiEvent<> onPress, onRelease;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, onPress);
    FIELD(v, onRelease);
  }

  bool held() const { return held_; }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  bool held_ = false;
};

}  // namespace game

#pragma once
// A plain press area that reports how far its pointer travelled since the last frame.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Touchfield final : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
  ENGINE_COMPONENT(Touchfield)

 public:
  bool Pressed = false;
  engine::Vec2 PointerOld{0.f};     // screen pixels
  engine::Vec2 TouchDistance{0.f};  // pixels since the last frame

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

 protected:
  void Update() override;

 private:
  std::int64_t pointerId_ = 0;
};

}  // namespace game

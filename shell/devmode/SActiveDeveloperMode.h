#pragma once
// The hidden switch of the developer mode: holding this UI element for more than 5 s
// activates DevMode, and each further 5 s of holding activates it again. Letting go
// starts the count afresh.
//
// Scene data ("Garage"): put it on a UI element that receives pointer presses.
//   DevMode  the SDeveloperMode to activate
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "shell/devmode/SDeveloperMode.h"

namespace game {

class SActiveDeveloperMode final : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler {
  ENGINE_COMPONENT(SActiveDeveloperMode)

 public:
  static constexpr float kHoldSeconds = 5.f;  // s

  engine::Ref<SDeveloperMode> DevMode;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, DevMode); }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  bool isPressed() const { return isPressed_; }
  float Timee() const { return Timee_; }  // s held since the last activation

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool isPressed_ = false;
  float Timee_ = 0;
};

}  // namespace game

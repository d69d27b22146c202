#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Button;
class Selectable;
class Slider;
}  // namespace engine

namespace game {

// One pressable driving control: a plain button whose value ramps up while held and falls
// back when let go, or a slider whose value is read while a finger is on it.
class Dravik_UIController final : public engine::Component,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler {
  ENGINE_COMPONENT(Dravik_UIController)

 public:
  bool pressing = false;  // a pointer is down on the control
  float input = 0;        // 0..1

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Button> button_;
  engine::Ref<engine::Slider> slider_;
  // The widget on the same object may take the pointer events before this component does;
  // its pressed state counts as ours.
  bool WidgetPressed() const;
  bool ownPress_ = false;
};

}  // namespace game

#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace game {

// An on-screen stick: the handle follows the finger inside the background's circle and the
// input is the handle's offset as a fraction of the radius (a unit vector outside it).
class Dravik_UIJoystick final : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IDragHandler,
                                public engine::IInitializePotentialDragHandler {
  ENGINE_COMPONENT(Dravik_UIJoystick)

 public:
  engine::Ref<engine::RectTransform> backgroundSprite;
  engine::Ref<engine::RectTransform> handleSprite;

  void Fields(engine::FieldVisitor& v) override;

  float inputHorizontal() const { return joystickInput_.x; }
  float inputVertical() const { return joystickInput_.y; }

  // A press only marks this stick as the one the release goes to; the drag moves it.
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnInitializePotentialDrag(engine::PointerEventData& data) override;

 protected:
  void Start() override;

 private:
  engine::Vec2 joystickInput_{0.f};
  engine::Vec2 joystickCenter_{0.f};  // screen pixels
};

}  // namespace game

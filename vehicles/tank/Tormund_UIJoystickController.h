#pragma once
// An on-screen stick of the tank's controls: its knob (this object) follows the finger from
// where it rests, each axis in use held within MovementRange; the values are the knob's
// offset over the range. Let go, the knob springs back and the values return to 0.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Tormund_UIJoystickController final : public engine::Component,
                                           public engine::IPointerDownHandler,
                                           public engine::IPointerUpHandler,
                                           public engine::IDragHandler,
                                           public engine::IInitializePotentialDragHandler {
  ENGINE_COMPONENT(Tormund_UIJoystickController)

 public:
  enum class JoystickAxes { OnlyVertical = 0, OnlyHorizontal = 1, Both = 2 };
  enum class JoystickType { Controlling = 0, Aiming = 1 };

  int MovementRange = 100;  // canvas units the knob may travel each way
  JoystickAxes axesToUse = JoystickAxes::Both;
  JoystickType joystickType = JoystickType::Controlling;
  float vertical = 0, horizontal = 0;  // -1..1
  bool pressing = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, MovementRange);
    FIELD(v, axesToUse);
    FIELD(v, joystickType);
  }

  engine::Vec2 startPosition() const { return start_; }
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnInitializePotentialDrag(engine::PointerEventData& data) override { data.useDragThreshold = false; }

 protected:
  void Start() override;
  void Update() override;

 private:
  // The pointer in the knob's parent's frame; false off the canvas.
  bool PointerLocal(const engine::PointerEventData& data, engine::Vec2& local) const;
  void Place(engine::Vec2 offset);

  engine::Vec2 start_{0.f};
  engine::Vec2 press_{0.f};  // where the finger went down, parent's frame
};

}  // namespace game

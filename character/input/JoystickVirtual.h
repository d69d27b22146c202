#pragma once
// The on-screen movement stick. The background's pivot sits at its lower right corner, so
// a point inside it divided by its size spans -1..0 across and 0..1 up; the input is that
// mapped to -1..1 on both axes (x right, z up the screen), normalised outside the circle,
// and the knob is moved by JoystickMaxDistance of the background's size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class JoystickVirtual final : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IDragHandler,
                              public engine::IInitializePotentialDragHandler {
  ENGINE_COMPONENT(JoystickVirtual)

 public:
  float JoystickMaxDistance = 0.45f;  // fraction of the background's size
  engine::Ref<engine::Image> BackgroundImage;
  engine::Ref<engine::Image> JoystickImage;
  bool IsPressed = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, JoystickMaxDistance);
    FIELD(v, BackgroundImage);
    FIELD(v, JoystickImage);
  }

  engine::Vec3 InputVector() const { return input_; }
  // The stick's x, or the engine axis "Horizontal" while the stick's x is exactly 0.
  float Horizontal() const;
  // The stick's z, or the engine axis "Vertical" while it is exactly 0.
  float Vertical() const;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnInitializePotentialDrag(engine::PointerEventData& data) override { data.useDragThreshold = false; }

 private:
  engine::Vec3 input_{0.f};
};

}  // namespace game

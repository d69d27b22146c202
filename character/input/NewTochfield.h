#pragma once
// A drag area for looking: each drag sets the look values from the finger's movement,
// which then fall back to 0 at `gravity` per second, so the look speed follows the
// finger's speed and dies out soon after it stops.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class NewTochfield final : public engine::Component, public engine::IDragHandler {
  ENGINE_COMPONENT(NewTochfield)

 public:
  float DragVertical = 0;    // -1..1
  float DragHorizontal = 0;  // -1..1
  float sensitivity = 3;     // per pixel of drag, times 0.08
  float gravity = 10;        // per second
  bool pressing = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, sensitivity);
    FIELD(v, gravity);
  }

  void OnDrag(engine::PointerEventData& data) override;

 protected:
  void Update() override;
};

}  // namespace game

#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// The screen area that orbits the player camera when dragged.
class Dravik_UIDrag final : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
  ENGINE_COMPONENT(Dravik_UIDrag)

 public:
  bool dragging = false;

  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
};

}  // namespace game

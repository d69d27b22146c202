#pragma once
// A drag area of the tank's controls: each drag event gives the finger's movement times
// the settings' sensitivity as the values. Between drag events the values ease back to 0,
// so a flick turns the view once instead of spinning it on after the finger has gone.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Tormund_UIDragController final : public engine::Component,
                                       public engine::IBeginDragHandler,
                                       public engine::IDragHandler,
                                       public engine::IEndDragHandler {
  ENGINE_COMPONENT(Tormund_UIDragController)

 public:
  float vertical = 0, horizontal = 0;  // -1..1
  bool pressing = false;               // a finger is dragging

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 protected:
  void Update() override;

 private:
  int64_t dragFrame_ = -1;  // frame of the last drag event
};

}  // namespace game

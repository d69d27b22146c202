#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Dravik_MobileButtons;

// On the nitro button: saves the remaining charge each time the button is let go.
class NosButtonPressed final : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
  ENGINE_COMPONENT(NosButtonPressed)

 public:
  engine::Ref<Dravik_MobileButtons> Buttons;

  void Fields(engine::FieldVisitor& v) override;

  // The press belongs to the nitro control itself; only the release saves.
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerUp(engine::PointerEventData& data) override;
};

}  // namespace game

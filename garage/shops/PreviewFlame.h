#pragma once
// The garage button that shows the shown car's exhaust flames while it is held.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class CarSelectionV3;

class PreviewFlame final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_COMPONENT(PreviewFlame)

 public:
  engine::Ref<CarSelectionV3> CarSelection;

  void Fields(engine::FieldVisitor& v) override;

  void OnPointerDown(engine::PointerEventData&) override { Preview(true); }
  void OnPointerUp(engine::PointerEventData&) override { Preview(false); }

 private:
  void Preview(bool on);
};

}  // namespace game

#pragma once
// The flight screen's drag area: a drag orbits the flight camera.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "vehicles/flight/ChopperCamera.h"

namespace game {

class HelicopterDragUi final : public engine::Component, public engine::IDragHandler {
  ENGINE_COMPONENT(HelicopterDragUi)

 public:
  engine::Ref<ChopperCamera> ChoperCam;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, ChoperCam); }

  void OnDrag(engine::PointerEventData& data) override {
    if (ChopperCamera* camera = ChoperCam.Get()) camera->OnDrag(data);
  }
};

}  // namespace game

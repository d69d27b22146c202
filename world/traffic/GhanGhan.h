#pragma once
// On a car with both the AI driver and the car controller: switches both on 5 s after the
// car starts, so it settles on its wheels before it drives off.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class GhanGhan final : public engine::Component {
  ENGINE_COMPONENT(GhanGhan)

 public:
  void Fields(engine::FieldVisitor&) override {}

 protected:
  void Start() override;

 private:
  engine::Routine SwitchOn();
};

}  // namespace game

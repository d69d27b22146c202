#pragma once
// One police light bar on a car: switched on, its red and blue flares take turns every
// 0.1 s until it is switched off. One blink chain runs at a time, however often the bar
// is switched.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class PolicyLight final : public engine::Component {
  ENGINE_COMPONENT(PolicyLight)

 public:
  engine::Ref<engine::GameObject> RedFlare, BlueFlare;
  bool IsActive = false;

  void Fields(engine::FieldVisitor& v) override;

  void ActiveAndDeactiveLight();

 private:
  engine::Routine Blink();
  void Show(bool red, bool blue);

  engine::RoutineHandle blink_;
};

}  // namespace game

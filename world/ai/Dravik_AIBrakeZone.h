#pragma once
// A trigger volume in which AI drivers slow to `targetSpeed`.
#include "engine/core/Component.h"

namespace game {

class Dravik_AIBrakeZone final : public engine::Component {
  ENGINE_COMPONENT(Dravik_AIBrakeZone)

 public:
  float targetSpeed = 50.f;  // km/h; 0 or below: stop

  void Fields(engine::FieldVisitor& v) override { FIELD(v, targetSpeed); }
};

}  // namespace game

#pragma once
// Names the CarAI a police car is driven by, for whoever looks it up on the car. It does
// nothing itself.
#include "engine/core/Component.h"
#include "world/police/CarAI.h"

namespace game {

class controllingCarAI final : public engine::Component {
  ENGINE_COMPONENT(controllingCarAI)

 public:
  engine::Ref<CarAI> carAI;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, carAI); }
};

}  // namespace game

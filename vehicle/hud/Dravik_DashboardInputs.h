#pragma once
// The inputs record of the screen dashboard; this game's dashboard shows nothing from it.
#include "engine/core/Component.h"

namespace game {

class Dravik_DashboardInputs final : public engine::Component {
  ENGINE_COMPONENT(Dravik_DashboardInputs)

 public:
  int value = 1;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, value); }
};

}  // namespace game

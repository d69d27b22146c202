#pragma once
// Puts a settings drop-down at the choice in force when the screen opens: the mobile
// controller, the driving behaviour or the graphics quality level. The drop-down's options
// are listed in the same order as those choices.
#include "engine/core/Component.h"

namespace game {

class Dravik_Useless final : public engine::Component {
  ENGINE_COMPONENT(Dravik_Useless)

 public:
  enum class Useless { Controller = 0, Behavior = 1, Graphics = 2 };

  Useless useless = Useless::Controller;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, useless); }

 protected:
  void Awake() override;
};

}  // namespace game

#pragma once
// Destroys its object a set time after it starts.
#include "engine/core/Component.h"
#include "engine/core/Find.h"

namespace game {

class AutoDestroy final : public engine::Component {
  ENGINE_COMPONENT(AutoDestroy)

 public:
  float SecondsToDestroy = 0;  // s

  void Fields(engine::FieldVisitor& v) override { FIELD(v, SecondsToDestroy); }

 protected:
  void Start() override { engine::Destroy(&gameObject(), SecondsToDestroy); }
};

}  // namespace game

#pragma once
// Hides its object a set time after it starts.
#include "engine/core/Component.h"

namespace game {

class AutoDisable final : public engine::Component {
  ENGINE_COMPONENT(AutoDisable)

 public:
  float SecondsToDisable = 0;  // s

  void Fields(engine::FieldVisitor& v) override { FIELD(v, SecondsToDisable); }

 protected:
  void Start() override {
    Invoke("Disable", SecondsToDisable, [this] { gameObject().SetActive(false); });
  }
};

}  // namespace game

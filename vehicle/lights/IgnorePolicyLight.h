#pragma once
// Keeps a police light bar out of the head-light projectors: its object, and outside the
// garage the copy made of it ("<name>(Clone)"), go on layer 2.
#include "engine/core/Component.h"

namespace game {

class IgnorePolicyLight final : public engine::Component {
  ENGINE_COMPONENT(IgnorePolicyLight)

 public:
  void Fields(engine::FieldVisitor&) override {}

 protected:
  void Start() override;
};

}  // namespace game

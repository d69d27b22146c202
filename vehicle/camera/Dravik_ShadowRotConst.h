#pragma once
// A car's blob shadow: lies flat (90 degrees down) and turns with the car's heading only.
#include "engine/core/Component.h"

namespace game {

class Dravik_ShadowRotConst final : public engine::Component {
  ENGINE_COMPONENT(Dravik_ShadowRotConst)

 public:
  void Fields(engine::FieldVisitor&) override {}

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> carRoot_;
};

}  // namespace game

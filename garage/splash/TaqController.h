#pragma once
// Shows or hides one car's roof bar by the global saved switch "NissanBar", which car
// selection toggles; a copy of the car made anywhere later starts with it.
//
// Scene data: on the car template that has the bar.
//   Taq   the roof-bar object
#include "engine/core/Component.h"

namespace game {

class TaqController final : public engine::Component {
  ENGINE_COMPONENT(TaqController)

 public:
  static constexpr const char* kRoofBarKey = "NissanBar";

  engine::Ref<engine::GameObject> Taq;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, Taq); }

  void Bar(bool on);

 protected:
  void Start() override;
};

}  // namespace game

#pragma once
// The fuel gauge of a map where fuel matters: the player's car burns fuel as it drives
// (a dry tank stops its engine), and the gauge shows what is left of its tank.
//
// Scene data: on the map's UI. Bar: a slider 0..1; Label: a text ("FUEL 73%").
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class FuelGauge final : public engine::Component {
  ENGINE_COMPONENT(FuelGauge)

 public:
  engine::Ref<engine::Slider> Bar;
  engine::Ref<engine::Text> Label;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Bar);
    FIELD(v, Label);
  }

 protected:
  void Update() override;

 private:
  int shownPercent_ = -1;
};

}  // namespace game

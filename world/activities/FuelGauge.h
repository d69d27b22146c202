#pragma once
// The fuel gauge of a map where fuel matters: the player's car burns fuel as it drives
// (a dry tank stops its engine), and the gauge shows what is left of its tank while the
// player drives it: on foot, or in another kind of vehicle, it is hidden with the rest of
// the driving HUD.
//
// Scene data: on the map's UI. Bar: a slider 0..1; Label: a text ("FUEL 73%"); Group: the
// gauge's canvas group, faded out while hidden.
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class FuelGauge final : public engine::Component {
  ENGINE_COMPONENT(FuelGauge)

 public:
  engine::Ref<engine::Slider> Bar;
  engine::Ref<engine::Text> Label;
  engine::Ref<engine::CanvasGroup> Group;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Bar);
    FIELD(v, Label);
    FIELD(v, Group);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool Driving() const;

  int shownPercent_ = -1;
  engine::Ref<Zelmar_EnterExitCharacterUICanvas> canvas_;
};

}  // namespace game

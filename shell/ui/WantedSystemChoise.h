#pragma once
// The garage's on/off switch for the wanted system: plain preference "ActiveWanted" 0 while
// the police chase runs, 1 while it is off (PlainSwitch).
//
// Scene data: ON, OFF the images of the two buttons.
// Messages (for the buttons bound in data): "ON_CLICK", "OFF_CLICK".
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

class WantedSystemChoise final : public engine::Component {
  ENGINE_COMPONENT(WantedSystemChoise)

 public:
  engine::Ref<engine::Image> ON;
  engine::Ref<engine::Image> OFF;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, ON);
    FIELD(v, OFF);
  }

  void ON_CLICK();
  void OFF_CLICK();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Refresh();
};

}  // namespace game

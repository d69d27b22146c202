#pragma once
// The repair shop: its button takes control of the player's car and opens the panel;
// confirming repairs the car's dents and smoke (the car's own repair) behind a loading
// panel and gives control back 4 s later. The repair is free, but a negative balance
// still refuses it.
//
// Scene data: FixCarPanel, LoadingPanel.
// Messages (buttons): "FixButton", "OkFixButton", "CloseButton".
#include "engine/core/Component.h"

namespace game {

class Dravik_CarControllerV3;

class FixCar final : public engine::Component {
  ENGINE_COMPONENT(FixCar)

 public:
  static constexpr int kPrice = 0;
  static constexpr float kRepairSeconds = 4.f;  // s

  engine::Ref<engine::GameObject> FixCarPanel;
  engine::Ref<engine::GameObject> LoadingPanel;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, FixCarPanel);
    FIELD(v, LoadingPanel);
  }

  void FixButton();
  void OkFixButton();
  void CloseButton();

 protected:
  void Awake() override;

 private:
  engine::Routine FinishRepair();

  engine::Ref<Dravik_CarControllerV3> playerVehicle_;
};

}  // namespace game

#pragma once
// The smoke-generator page: opening it installs the smoke generator on the shown car, free
// (what the driving screen's smoke button looks for), and shows the car's smoke colour.
//
// Scene data ("Garage"): on an object that stays active.
//   CarSelection   the car picker
//   BuyOption      the buy button, kept hidden
//   TextInstalled  the "installed" label, shown
// Message: "CurrentItemChosed".
#include "engine/core/Component.h"

namespace game {

class CarSelectionV3;

class InstallDoodzaPurchase final : public engine::Component {
  ENGINE_COMPONENT(InstallDoodzaPurchase)

 public:
  engine::Ref<CarSelectionV3> CarSelection;
  engine::Ref<engine::GameObject> BuyOption, TextInstalled;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, CarSelection);
    FIELD(v, BuyOption);
    FIELD(v, TextInstalled);
  }

  void CurrentItemChosed();
  void UpdateUI();

 protected:
  void Awake() override;
};

}  // namespace game

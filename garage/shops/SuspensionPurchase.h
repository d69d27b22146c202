#pragma once
// The suspension page: four sliders, front and rear ride height (0.5 is the car as built)
// and front and rear camber, shown on the car every frame while the page is open. Yes on
// the confirmation stores them with their "...Changed" flags, free; reset puts the sliders
// back to the car as built without storing.
//
// Scene data ("Garage"): on an object that stays active.
//   Page           the page's panel; the preview runs while it is shown
//   CarSelection   the car picker, whose shown car is set
//   BuyOption      the buy button, which asks the confirmation dialog
//   FrontSuspension, RearSuspension, FrontCamber, RearCamber   the sliders
//   ResetBtn       puts the sliders back
//   NotEnough      shown when the balance is negative
//   Effects        the garage's feedback sounds
// Messages: "CurrentItemChosed", "CompletePurchase".
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace game {

class CarSelectionV3;
class Customizeation_V3;
class EffectSounds;

class SuspensionPurchase final : public engine::Component {
  ENGINE_COMPONENT(SuspensionPurchase)

 public:
  static constexpr float kNeutralHeight = 0.5f;
  static constexpr float kNeutralCamber = 0;  // degrees

  engine::Ref<engine::GameObject> Page;
  engine::Ref<CarSelectionV3> CarSelection;
  engine::Ref<engine::Button> BuyOption, ResetBtn;
  engine::Ref<engine::Slider> FrontSuspension, RearSuspension, FrontCamber, RearCamber;
  engine::Ref<engine::GameObject> NotEnough;
  engine::Ref<EffectSounds> Effects;

  void Fields(engine::FieldVisitor& v) override;

  // Loads the shown car's stored settings into the sliders.
  void CurrentItemChosed();
  void ResetSliders();
  void CompletePurchase();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Customizeation_V3* ShownLook() const;
  void ShowOnCar();
};

}  // namespace game

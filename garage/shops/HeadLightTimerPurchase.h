#pragma once
// The headlight-flasher page: opening it installs the flasher, free. Its switch turns the
// flasher on or off for the city, the OK button keeps the slider as the flash period and
// the toggle chooses alternating projectors. While the page is open the shown car flashes
// as it will in the city: a new random colour every period, never faster than kMinPeriod.
//
// Scene data ("Garage"): on an object that stays active.
//   Page           the page's panel; the preview runs while it is shown
//   CarSelection   the car picker
//   BuyOption      the buy button, kept hidden
//   Flasher        Toggle: alternate the two projectors
//   TimerSlider    Slider: the period, s
//   OkTimer        Button: keeps the slider's period
//   OnOrOffTimer   Button with a Text child: the on/off switch and its label
// Message: "CurrentItemChosed".
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace game {

class CarSelectionV3;

class HeadLightTimerPurchase final : public engine::Component {
  ENGINE_COMPONENT(HeadLightTimerPurchase)

 public:
  static constexpr float kMinPeriod = 0.1f;  // s, as the city's flasher
  static constexpr const char* kOnLabel = "ﻝﺎﻌﻓ";
  static constexpr const char* kOffLabel = "ﻝﺎﻌﻓﺮﯿﻏ";

  engine::Ref<engine::GameObject> Page;
  engine::Ref<CarSelectionV3> CarSelection;
  engine::Ref<engine::GameObject> BuyOption;
  engine::Ref<engine::Toggle> Flasher;
  engine::Ref<engine::Slider> TimerSlider;
  engine::Ref<engine::Button> OkTimer, OnOrOffTimer;

  void Fields(engine::FieldVisitor& v) override;

  void CurrentItemChosed() { UpdateUI(); }
  void UpdateUI();
  void ToggleTimerActive();
  void SaveTimerDuration();
  void SaveFlasher();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float timer_ = 0;  // s since the last flash
};

}  // namespace game

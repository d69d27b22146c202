/*
 * Loads and saves the selected car's flasher settings and previews them on the shown car.
 * CurrentItemChosed refreshes the widgets from the save, and each control's listener writes back
 * its own setting. The preview reads the live widgets instead of the save, so a slider period
 * shows before OK keeps it.
 */
#include "garage/shops/HeadLightTimerPurchase.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/selection/CarSelectionV3.h"
#include "shell/save/DATA.h"

namespace game {

namespace {

// The on/off values get a further "0" from the callers, the duration does not; readers and writers
// must spell each key alike.
std::string Key(std::string_view suffix) { return std::string(DATA::CAR) + DATA::Car_Selected() + std::string(suffix); }

}  // namespace

void HeadLightTimerPurchase::Fields(engine::FieldVisitor& v) {
  FIELD(v, Page);
  FIELD(v, CarSelection);
  FIELD(v, BuyOption);
  FIELD(v, Flasher);
  FIELD(v, TimerSlider);
  FIELD(v, OkTimer);
  FIELD(v, OnOrOffTimer);
}

void HeadLightTimerPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
}

void HeadLightTimerPurchase::Start() {
  if (OkTimer) OkTimer->onClick.AddListener([this] { SaveTimerDuration(); });
  if (OnOrOffTimer) OnOrOffTimer->onClick.AddListener([this] { ToggleTimerActive(); });
  if (Flasher) Flasher->onValueChanged.AddListener([this](bool) { SaveFlasher(); });
}

void HeadLightTimerPurchase::UpdateUI() {
  // Runs on every refresh, also after a toggle; repeating it just stores the same true.
  DATA::SetBool(Key(DATA::Option_HeadLightTimer) + "0", true);
  if (BuyOption) BuyOption->SetActive(false);
  if (OnOrOffTimer) {
    if (auto* label = OnOrOffTimer->gameObject().GetComponentInChildren<engine::Text>(true))
      label->SetText(DATA::GetInt(Key(DATA::Option_HeadLightTimerActive) + "0") != 0 ? kOnLabel : kOffLabel);
  }
  if (TimerSlider) TimerSlider->SetValue(DATA::GetFloat(Key(DATA::Option_HeadLightTimerDuration)));
  // Without notifying: loading the page is not the player choosing.
  if (Flasher) Flasher->SetIsOnWithoutNotify(DATA::GetBool(Key(DATA::Option_HeadLightFlasher) + "0"));
}

void HeadLightTimerPurchase::ToggleTimerActive() {
  const std::string key = Key(DATA::Option_HeadLightTimerActive) + "0";
  // Any non-zero value counts as on and becomes 0. UpdateUI then reads the stored value back for
  // the label.
  DATA::SetInt(key, DATA::GetInt(key) == 0 ? 1 : 0);
  UpdateUI();
}

void HeadLightTimerPurchase::SaveTimerDuration() {
  if (TimerSlider) DATA::SetFloat(Key(DATA::Option_HeadLightTimerDuration), TimerSlider->value());
}

void HeadLightTimerPurchase::SaveFlasher() {
  if (Flasher) DATA::SetBool(Key(DATA::Option_HeadLightFlasher) + "0", Flasher->isOn());
}

void HeadLightTimerPurchase::Update() {
  if (!Page || !Page->ActiveInHierarchy()) return;
  timer_ += engine::Time::DeltaTime();
  // The larger of the two wins: a slider at 0.02 still waits 0.1 s, one at 0.5 waits 0.5 s.
  if (timer_ < std::max(kMinPeriod, TimerSlider ? TimerSlider->value() : kMinPeriod)) return;
  // Reset, not reduced by the period, so one long frame gives a single flash. It comes before the
  // null checks, so a missing car is looked for again only after another period.
  timer_ = 0;
  Dravik_CarControllerV3* car = CarSelection ? CarSelection->ShownCar() : nullptr;
  Customizeation_V3* look = car ? car->GetComponent<Customizeation_V3>() : nullptr;
  if (look == nullptr) return;
  // Changes only the car on show; no colour is saved here.
  look->ChangeHeadLightColor({engine::Random::Value(), engine::Random::Value(), engine::Random::Value(), 1});
  engine::GameObject* one = look->HeadLight1 ? &look->HeadLight1->gameObject() : nullptr;
  engine::GameObject* two = look->HeadLight2 ? &look->HeadLight2->gameObject() : nullptr;
  if (one == nullptr || two == nullptr) return;
  if (Flasher && Flasher->isOn()) {
    // Read before the switch, as both projectors follow from it. From both on, the first goes off
    // and the second stays on; the next flash swaps them.
    const bool oneWasOn = one->ActiveSelf();
    one->SetActive(!oneWasOn);
    two->SetActive(oneWasOn);
  } else {
    // Brings back the projector that alternating may have left off.
    one->SetActive(true);
    two->SetActive(true);
  }
}

}  // namespace game

/*
 * Steps through the variants of one car part and saves each step as it is shown. A load or a step
 * sets index_, puts that variant on the car, and ends in UpdateUI, which writes it to the save
 * data. The row for `part` supplies the key suffix, the variant count and the look operation, so
 * the pages share one code path. Keys are built afresh from the selected car on each call, so
 * after a car change CurrentItemChosed must run before a step, or the old index is carried over to
 * the new car.
 */
#include "garage/shops/PartPurchase.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/NumberText.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/selection/CarSelectionV3.h"
#include "shell/save/DATA.h"
#include "vehicle/lights/PolicyLight.h"

namespace game {

namespace {

using C = Customizeation_V3;
// Row() indexes this table with the PartPage value, so the rows must stay in enum order. The count
// bounds index_ to 0..variants-1; a null operation means there is nothing to show on the car.
constexpr std::array<PartPageRow, 15> kPages{{
    {PartPage::RingPurchase, DATA::Option_Ring, 33, &C::ChangeRing},
    {PartPage::SpoilerPurchase, DATA::Option_Spoiler, 11, &C::ChangeSpoiler},
    {PartPage::HoodPurchase, DATA::Option_Hoods, 26, &C::ChangeHood},
    {PartPage::RoofPurchase, DATA::Option_Roofs, 13, &C::ChangeRoof},
    {PartPage::EgzozPurchase, DATA::Option_Egzoz, 11, &C::ChangeEgzoz},
    {PartPage::BokselBandPurchase, DATA::Option_BokselBand, 9, &C::ChangeBokselBand},
    {PartPage::DecalPurchase, DATA::Option_Decals, 24, &C::ChangeDecal},
    {PartPage::BehindWindowPurchase, DATA::Option_BehindWindowSprite, 20, &C::ChangeBehindWindowSprite},
    {PartPage::EmojiPurchase, DATA::Option_EmojiDash, 11, &C::ChangeEmoji},
    {PartPage::AvizAynehPurchase, DATA::Option_AvizAyneh, 16, &C::ChangeAvizAyneh},
    {PartPage::FarmoonCoverPurchase, DATA::Option_FarmoonCover, 7, &C::ChangeCovers},
    {PartPage::GhabPelakPurchase, DATA::Option_GhabPelak, 4, &C::ChangeGhabPelak},
    {PartPage::PolicyLightPurchase, DATA::Option_PolicyLight, 6, &C::ChangePolicyLight},
    {PartPage::PolicySirenPurchase, DATA::Option_PolicySiren, 8, nullptr},
    {PartPage::HornPurchase, DATA::Option_Horn, 17, nullptr},
}};

std::string CarPrefix() { return std::string(DATA::CAR) + DATA::Car_Selected(); }

}  // namespace

std::span<const PartPageRow> PartPages() { return kPages; }

void PartPurchase::Fields(engine::FieldVisitor& v) {
  FIELD(v, part);
  FIELD(v, CarSelection);
  FIELD(v, NextOption);
  FIELD(v, PrevOption);
  FIELD(v, BuyOption);
  FIELD(v, IndexState);
  FIELD(v, ActivePelak);
  FIELD(v, PlayHorn);
  FIELD(v, SilentText);
  FIELD(v, Horns);
}

// A `part` value outside the table falls back to row 0, the ring page. A negative value is covered
// too: cast to size_t it becomes huge and fails the same test.
const PartPageRow& PartPurchase::Row() const {
  const auto at = static_cast<size_t>(part);
  return kPages[at < kPages.size() ? at : 0];
}

void PartPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
  OnMessage("DeactiveAllFlaresWhenInGarageBackToCustomization",
            [this] { DeactiveAllFlaresWhenInGarageBackToCustomization(); });
}

void PartPurchase::Start() {
  // Takes the holder object and looks for the Button on it; an unset reference or an object
  // without a button is skipped.
  const auto wire = [](const engine::Ref<engine::GameObject>& holder, auto action) {
    if (!holder) return;
    if (auto* button = holder->GetComponent<engine::Button>()) button->onClick.AddListener(action);
  };
  wire(NextOption, [this] { NextItem(); });
  wire(PrevOption, [this] { PreviousItem(); });
  if (part == PartPage::GhabPelakPurchase && ActivePelak) ActivePelak->onClick.AddListener([this] { TogglePlates(); });
  if (Listens() && PlayHorn) PlayHorn->onClick.AddListener([this] { PlayPreview(); });
  CurrentItemChosed();
}

// Null when the picker, the car or its look component is missing. Callers then skip the car, but
// stepping and saving still go on.
Customizeation_V3* PartPurchase::ShownLook() const {
  if (!CarSelection) return nullptr;
  Dravik_CarControllerV3* car = CarSelection->ShownCar();
  return car ? car->GetComponent<Customizeation_V3>() : nullptr;
}

void PartPurchase::ShowOnCar() {
  if (Row().show == nullptr) return;
  if (Customizeation_V3* look = ShownLook()) (look->*Row().show)(index_);
}

// Accepts a saved index from 1 to variants-1 and turns anything else into 0, with a warning unless
// it was 0 already. On the ring page with 33 variants, 32 is kept, while 33 or -1 shows variant 0.
// UpdateUI then stores the corrected index, so the warning does not return on the next load.
void PartPurchase::CurrentItemChosed() {
  const PartPageRow& row = Row();
  const std::string key = CarPrefix() + std::string(row.suffix);
  const int installed = DATA::GetInt(key);
  if (installed > 0 && installed < row.variants) {
    index_ = installed;
  } else {
    if (installed != 0)
      engine::Log::Warning(engine::Str("Part page: saved ", key, " ", installed, " is not a variant; showing 0"));
    index_ = 0;
    DATA::SetBool(key + "0", true);
  }
  ShowOnCar();
  UpdateUI();
}

// Wraps at the end: with 26 hoods, 25 is followed by 0.
void PartPurchase::NextItem() {
  index_ = index_ + 1 < Row().variants ? index_ + 1 : 0;
  ShowOnCar();
  if (part == PartPage::PolicySirenPurchase) StopPreview();
  UpdateUI();
}

// Wraps the other way: with 26 hoods, stepping back from 0 gives 25.
void PartPurchase::PreviousItem() {
  index_ = index_ > 0 ? index_ - 1 : Row().variants - 1;
  ShowOnCar();
  if (part == PartPage::PolicySirenPurchase) StopPreview();
  UpdateUI();
}

// Must run after index_ is final, because it saves it. The owned key and the stored value use the
// 0-based index, while the label adds 1: index 4 is marked under suffix "4" and reads "5".
void PartPurchase::UpdateUI() {
  const std::string key = CarPrefix() + std::string(Row().suffix);
  DATA::SetBool(key + engine::NumberText::FromInt(index_), true);
  if (IndexState && part != PartPage::GhabPelakPurchase) IndexState->SetText(engine::NumberText::FromInt(index_ + 1));
  if (BuyOption) BuyOption->SetActive(false);
  if (part == PartPage::PolicySirenPurchase && SilentText) SilentText->SetActive(index_ == 0);
  if (part == PartPage::PolicyLightPurchase) LightBars();
  DATA::SetInt(key, index_);
}

namespace {

// The blinking light of bar `bar` of `look`, found whether or not the bar is shown.
PolicyLight* BarLight(Customizeation_V3& look, int bar) {
  engine::GameObject* child = look.PolicyChild(bar);
  return child ? child->GetComponentInChildren<PolicyLight>(true) : nullptr;
}

}  // namespace

void PartPurchase::LightBars() {
  Customizeation_V3* look = ShownLook();
  if (look == nullptr || index_ < 1) return;
  // Variants 1 to 4 light the bar of the same number; a higher one lights bars 1 to 3 together. So
  // 2 gives the range 2..2, and 5 gives 1..3.
  const int first = index_ <= 4 ? index_ : 1, last = index_ <= 4 ? index_ : 3;
  for (int bar = first; bar <= last; ++bar) {
    if (PolicyLight* light = BarLight(*look, bar)) {
      // The flag is set before the call and states the opposite of the wanted result: false here
      // to switch on, true when switching off. Setting it each time keeps a repeated call from
      // flipping the light back.
      light->IsActive = false;
      light->ActiveAndDeactiveLight();
    }
  }
}

void PartPurchase::DeactiveAllFlaresWhenInGarageBackToCustomization() {
  Customizeation_V3* look = ShownLook();
  if (look == nullptr || index_ <= 0) return;
  // Goes through the four bars, not just the shown one, because earlier steps may have lit others.
  for (int bar = 1; bar <= 4; ++bar) {
    if (PolicyLight* light = BarLight(*look, bar)) {
      light->IsActive = true;
      light->ActiveAndDeactiveLight();
    }
  }
}

void PartPurchase::PlayPreview() {
  auto* source = GetComponent<engine::AudioSource>();
  const auto at = static_cast<size_t>(index_);
  // The clip list comes from scene data and may be shorter than the row's variant count; a variant
  // without an entry plays nothing.
  if (source == nullptr || at >= Horns.size()) return;
  source->SetClip(Horns[at]);
  source->Play();
}

void PartPurchase::StopPreview() {
  if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
}

void PartPurchase::TogglePlates() {
  const std::string key = CarPrefix() + std::string(DATA::Option_ActivePelak);
  // The stored value is 1 for hidden plates and 0 for shown ones, so a car with no saved choice,
  // read as 0, goes to hidden on the first press.
  const int hidden = DATA::GetInt(key) != 0 ? 0 : 1;
  DATA::SetInt(key, hidden);
  if (Customizeation_V3* look = ShownLook()) look->ActiveAndDecativePelak(hidden);
}

}  // namespace game

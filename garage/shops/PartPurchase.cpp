#include "garage/shops/PartPurchase.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/NumberText.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/selection/CarSelectionV3.h"
#include "shell/save/DATA.h"

namespace game {

namespace {

using C = Customizeation_V3;
constexpr std::array<PartPageRow, 12> kPages{{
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
}

const PartPageRow& PartPurchase::Row() const {
  const auto at = static_cast<size_t>(part);
  return kPages[at < kPages.size() ? at : 0];
}

void PartPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
}

void PartPurchase::Start() {
  const auto wire = [](const engine::Ref<engine::GameObject>& holder, auto action) {
    if (!holder) return;
    if (auto* button = holder->GetComponent<engine::Button>()) button->onClick.AddListener(action);
  };
  wire(NextOption, [this] { NextItem(); });
  wire(PrevOption, [this] { PreviousItem(); });
  if (part == PartPage::GhabPelakPurchase && ActivePelak) ActivePelak->onClick.AddListener([this] { TogglePlates(); });
  CurrentItemChosed();
}

Customizeation_V3* PartPurchase::ShownLook() const {
  if (!CarSelection) return nullptr;
  Dravik_CarControllerV3* car = CarSelection->ShownCar();
  return car ? car->GetComponent<Customizeation_V3>() : nullptr;
}

void PartPurchase::ShowOnCar() {
  if (Customizeation_V3* look = ShownLook()) (look->*Row().show)(index_);
}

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

void PartPurchase::NextItem() {
  index_ = index_ + 1 < Row().variants ? index_ + 1 : 0;
  ShowOnCar();
  UpdateUI();
}

void PartPurchase::PreviousItem() {
  index_ = index_ > 0 ? index_ - 1 : Row().variants - 1;
  ShowOnCar();
  UpdateUI();
}

void PartPurchase::UpdateUI() {
  const std::string key = CarPrefix() + std::string(Row().suffix);
  DATA::SetBool(key + engine::NumberText::FromInt(index_), true);
  if (IndexState && part != PartPage::GhabPelakPurchase) IndexState->SetText(engine::NumberText::FromInt(index_ + 1));
  if (BuyOption) BuyOption->SetActive(false);
  DATA::SetInt(key, index_);
}

void PartPurchase::TogglePlates() {
  const std::string key = CarPrefix() + std::string(DATA::Option_ActivePelak);
  const int hidden = DATA::GetInt(key) != 0 ? 0 : 1;
  DATA::SetInt(key, hidden);
  if (Customizeation_V3* look = ShownLook()) look->ActiveAndDecativePelak(hidden);
}

}  // namespace game

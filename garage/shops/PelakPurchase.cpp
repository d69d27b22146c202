/*
 * Edits a plate in memory and writes it to the save data only on CompletePurchase. slots_ holds
 * one index per character, into the digit or the letter pictures, and both the page glyphs and the
 * car are drawn from it. CurrentItemChosed fills it from the selected car's keys and must run
 * before editing, since Start only wires the buttons.
 */
#include "garage/shops/PelakPurchase.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/NumberText.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/selection/CarSelectionV3.h"
#include "garage/shops/ConfirmPurchaseItem.h"
#include "garage/shops/NoticeFlash.h"
#include "garage/shops/PurchasedDialog.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

namespace {

constexpr std::string_view kBuyId = "Buy_PelakNumber";

// Saved slots are counted from 1: slot 0 ends in "1" and the letter, slot 2, ends in "3".
std::string SlotKey(int slot) {
  return std::string(DATA::CAR) + DATA::Car_Selected() + std::string(DATA::Option_Pelak) +
         engine::NumberText::FromInt(slot + 1);
}

}  // namespace

void PelakPurchase::Fields(engine::FieldVisitor& v) {
  FIELD(v, CarSelection);
  FIELD(v, BuyOption);
  FIELD(v, NotEnough);
  FIELD(v, PelakNumbers);
  FIELD(v, PelakAlphabets);
  FIELD(v, imgs);
  FIELD(v, Buttons);
}

void PelakPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
  OnMessage("CompletePurchase", [this] { CompletePurchase(); });
}

void PelakPurchase::Start() {
  if (BuyOption) BuyOption->onClick.AddListener([] {
    if (ConfirmPurchaseItem* dialog = ConfirmPurchaseItem::Instance()) dialog->Show(std::string(kBuyId));
  });
  for (size_t slot = 0; slot < Buttons.size() && slot < kSlots; ++slot) {
    if (Buttons[slot]) Buttons[slot]->onClick.AddListener([this, slot] { CycleSlot(static_cast<int>(slot)); });
  }
}

// The picture lists set the range, so adding a letter picture extends the cycle without a code
// change.
int PelakPurchase::Values(int slot) const {
  return static_cast<int>(slot == kLetterSlot ? PelakAlphabets.size() : PelakNumbers.size());
}

Customizeation_V3* PelakPurchase::ShownLook() const {
  if (!CarSelection) return nullptr;
  Dravik_CarControllerV3* car = CarSelection->ShownCar();
  return car ? car->GetComponent<Customizeation_V3>() : nullptr;
}

// Makes a sprite the first time its picture is needed and keeps it for later steps. The result
// refers into the cache, or to the shared empty pointer when the index or picture is missing, so
// callers should copy it, as ShowSlot does.
const std::shared_ptr<engine::Sprite>& PelakPurchase::SpriteOf(int slot) {
  static const std::shared_ptr<engine::Sprite> kNone;
  const bool letter = slot == kLetterSlot;
  const auto& table = letter ? PelakAlphabets : PelakNumbers;
  auto& sprites = letter ? letterSprites_ : digitSprites_;
  const auto value = static_cast<size_t>(slots_[static_cast<size_t>(slot)]);
  if (value >= table.size() || !table[value]) return kNone;
  // A cache whose size differs from its picture list is rebuilt empty, which also makes the index
  // below valid on first use.
  if (sprites.size() != table.size()) sprites.assign(table.size(), nullptr);
  if (!sprites[value]) sprites[value] = engine::Sprite::Create(table[value].Shared());
  return sprites[value];
}

void PelakPurchase::ShowSlot(int slot) {
  const auto at = static_cast<size_t>(slot);
  if (at < imgs.size() && imgs[at]) imgs[at]->sprite = SpriteOf(slot);
}

void PelakPurchase::ShowOnCar() {
  Customizeation_V3* look = ShownLook();
  if (look == nullptr) return;
  const auto& s = slots_;
  // Index 2 is left out here because the letter goes through its own call below.
  look->ChangePelakNumbers(s[0], s[1], s[3], s[4], s[5], s[6], s[7]);
  look->ChangePelakAlphabets(s[kLetterSlot]);
}

// An index outside the slot's pictures becomes 0 in memory only; the saved key keeps its value
// until a purchase is completed.
void PelakPurchase::CurrentItemChosed() {
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string key = SlotKey(slot);
    int value = DATA::GetInt(key);
    if (value < 0 || value >= Values(slot)) {
      engine::Log::Warning(engine::Str("Plate page: saved ", key, " ", value, " is not a character; showing 0"));
      value = 0;
    }
    slots_[static_cast<size_t>(slot)] = value;
    ShowSlot(slot);
  }
  ShowOnCar();
}

void PelakPurchase::CycleSlot(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  int& value = slots_[static_cast<size_t>(slot)];
  // With 10 digit pictures, 8 steps to 9 and 9 wraps to 0.
  value = value + 1 < Values(slot) ? value + 1 : 0;
  ShowSlot(slot);
  ShowOnCar();
}

void PelakPurchase::CompletePurchase() {
  // Only a negative balance refuses the purchase; a balance of 0 passes. The return comes before
  // any write, so a refusal leaves the stored plate as it was.
  if (DATA::GetInt(SavedKeys::kBank) < 0) {
    if (NotEnough) NoticeFlash::Show(*this, NotEnough.Get(), NotEnough->Name());
    return;
  }
  for (int slot = 0; slot < kSlots; ++slot) DATA::SetInt(SlotKey(slot), slots_[static_cast<size_t>(slot)]);
  if (PurchasedDialog* notice = PurchasedDialog::Instance()) notice->Show();
}

}  // namespace game

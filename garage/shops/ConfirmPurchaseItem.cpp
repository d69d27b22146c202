/*
 * Turns the id of a buy button into a question, remembers it while the dialog is open and routes a
 * yes to the object that completes the purchase. Two constant tables keyed by the same ids give
 * the item word and the shop's object name. Show must come before ConfirmPurchase, which takes no
 * argument and acts on the id and car index kept by Show.
 */
#include "garage/shops/ConfirmPurchaseItem.h"

#include <array>
#include <utility>

#include "engine/core/Runtime.h"
#include "shell/save/DATA.h"

namespace game {

namespace {

// Ids of the buy buttons and their item words, quoted as stored.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kItemWords{{
    {"Buy_Car", "ﻦﯿﺷﺎﻣ"},
    {"Buy_BodyColor", "ﻪﻧﺪﺑ ﮓﻧﺭ"},
    {"Buy_RimColor", "ﮓﻨﯾﺭ ﮓﻧﺭ"},
    {"Buy_SpoilerColor", "ﻪﻟﺎﺑ ﮓﻧﺭ"},
    {"Buy_InteriorColor", "ﯽﻠﺧﺍﺩ ﮓﻧﺭ"},
    {"Buy_WindowColor", "ﻪﺸﯿﺷ ﮓﻧﺭ"},
    {"Buy_DecalColor", "ﺐﺴﭼﺮﺑ ﮓﻧﺭ"},
    {"Buy_DoodzaColor", "ﺍﺯﺩﻭﺩ ﮓﻧﺭ"},
    {"Buy_HeadLightColor", "ﺖﯾﻻﺪﻫ ﮓﻧﺭ"},
    {"Buy_NeonColor", "ﻥﻮﺌﻧ ﮓﻧﺭ"},
    {"Buy_Suspension", "ﻉﺎﻔﺗﺭﺍ"},
    {"Buy_PelakNumber", "ﮎﻼﭘ ﻩﺭﺎﻤﺷ"},
    {"Buy_Airport", "ﻪﻠﺣﺮﻣ"},
}};

// The shops that complete each purchase ("Buy_Car" goes to the car picker).
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kShops{{
    {"Buy_BodyColor", "BodyColorPurchase"},
    {"Buy_RimColor", "RimColorPurchase"},
    {"Buy_SpoilerColor", "SpoilerColorPurchase"},
    {"Buy_InteriorColor", "InteriorColorPurchase"},
    {"Buy_WindowColor", "WindowColorPurchase"},
    {"Buy_DecalColor", "DecalColorPurchase"},
    {"Buy_DoodzaColor", "DoodzaColorPurchase"},
    {"Buy_HeadLightColor", "HeadLightColorPurchase"},
    {"Buy_NeonColor", "NeonLightColorPurchase"},
    {"Buy_Suspension", "SuspensionPurchase"},
    {"Buy_PelakNumber", "PelakPurchase"},
}};

// Copies the text up to each match, adds the replacement and resumes after the match, so inserted
// text is not searched again: "x(A)y" with "w" gives "xwy". The searched text must not be empty,
// or the position would never advance.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  std::string out;
  for (size_t at = 0;;) {
    const size_t found = text.find(what, at);
    // After the last match found is npos; the oversized count is cut by substr to the rest of the
    // text.
    out.append(text.substr(at, found - at));
    if (found == std::string_view::npos) return out;
    out.append(with);
    at = found + what.size();
  }
}

}  // namespace

void ConfirmPurchaseItem::Awake() {
  engine::Runtime::Current().Registered().Add(*this);
  OnMessageOf<std::string>("Show", [this](std::string id) { Show(id); });
  OnMessage("ConfirmPurchase", [this] { ConfirmPurchase(); });
  OnMessage("CancelPurchase", [this] { CancelPurchase(); });
}

// Undoes the registration made in Awake, so Instance() cannot return a destroyed dialog.
void ConfirmPurchaseItem::OnDestroy() { engine::Runtime::Current().Registered().Remove(*this); }

ConfirmPurchaseItem* ConfirmPurchaseItem::Instance() {
  return engine::Runtime::Current().Registered().First<ConfirmPurchaseItem>();
}

std::optional<std::string_view> ConfirmPurchaseItem::ItemWord(std::string_view id) {
  for (const auto& [known, word] : kItemWords) {
    if (known == id) return word;
  }
  return std::nullopt;
}

std::optional<std::string_view> ConfirmPurchaseItem::ShopOf(std::string_view id) {
  for (const auto& [known, shop] : kShops) {
    if (known == id) return shop;
  }
  return std::nullopt;
}

void ConfirmPurchaseItem::Show(const std::string& id) {
  id_ = id;
  if (SN) SN->SetText(id);
  if (const auto word = ItemWord(id)) question_ = ReplaceAll(DATA::YouWantThis, "(A)", *word);
  // Taken when the question is asked, since the picker's index may differ by the time of the
  // answer; -1 without a picker.
  if (id == kBuyCar) carAsked_ = CarSelection ? CarSelection->selectedIndex() : -1;
  if (YouWant) YouWant->SetText(question_);
  if (Dialog) Dialog->SetActive(true);
}

void ConfirmPurchaseItem::ConfirmPurchase() {
  if (id_ == kBuyCar && CarSelection) CarSelection->BuyShownCar(carAsked_);
  // "Buy_Car" has no row in kShops, so it gets no shop and the message below is skipped.
  // "Buy_NeonColor" gives "NeonLightColorPurchase", which must be the object's name under Shops.
  const std::optional<std::string_view> shop = ShopOf(id_);
  engine::Transform* found = shop && Shops ? Shops->transform().Find(*shop) : nullptr;
  if (found) found->gameObject().SendMessage("CompletePurchase");
  if (Dialog) Dialog->SetActive(false);
}

// The stored id and question stay until the next Show.
void ConfirmPurchaseItem::CancelPurchase() {
  if (Dialog) Dialog->SetActive(false);
}

}  // namespace game

/*
 * Previews a colour on the shown car and, once confirmed, saves it under the selected car's key
 * prefix. The page field picks a row of a constant table, which supplies the save suffixes,
 * default colour, customisation method and sound. CurrentItemChosed loads the stored values into
 * the swatch, picker and sliders, Update applies those widgets to the car while the panel is
 * shown, and CompletePurchase saves what they hold at that moment. An unconfirmed choice therefore
 * lives only in the widgets and cubeIndex_.
 */
#include "garage/shops/ColorPurchase.h"

#include <array>
#include <string>

#include "garage/customization/Customizeation_V3.h"
#include "garage/selection/CarSelectionV3.h"
#include "garage/shops/ConfirmPurchaseItem.h"
#include "garage/shops/CUIColorPicker.h"
#include "garage/shops/NoticeFlash.h"
#include "garage/shops/PurchasedDialog.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "shell/ui/EffectSounds.h"

namespace game {

namespace {

using C = Customizeation_V3;
using enum ColorSound;
constexpr engine::Color kWhite{1, 1, 1, 1};
// A row's position must equal its enumerator's value, because Row() indexes by it and does not
// compare the page field: WindowColorPurchase is 4, so it gets the fifth row, with
// half-transparent black as default. The ids must also match the tables in
// ConfirmPurchaseItem.cpp, which find the item word and the shop by that text.
constexpr std::array<ColorPageRow, 9> kPages{{
    {ColorPage::BodyColorPurchase, "Buy_BodyColor", DATA::Option_BodyColored, DATA::Option_BodyColor, kWhite,
     &C::ChangeBodyColor, SprayBody},
    {ColorPage::RimColorPurchase, "Buy_RimColor", DATA::Option_RimColored, DATA::Option_RimColor, kWhite,
     &C::ChangeRimColor, SprayRim},
    {ColorPage::SpoilerColorPurchase, "Buy_SpoilerColor", DATA::Option_SpoilerColored, DATA::Option_SpoilerColor,
     kWhite, &C::ChangeSpoilerColor, SprayRim},
    {ColorPage::InteriorColorPurchase, "Buy_InteriorColor", DATA::Option_InteriorColored, DATA::Option_InteriorColor,
     {0.5f, 0.5f, 0.5f, 1}, &C::ChangeDashboardColor, SprayRim},
    {ColorPage::WindowColorPurchase, "Buy_WindowColor", DATA::Option_WindowColored, DATA::Option_WindowColor,
     {0, 0, 0, 0.5f}, &C::ChangeWindowColor, SprayRim},
    {ColorPage::DecalColorPurchase, "Buy_DecalColor", DATA::Option_DecalsColored, DATA::Option_DecalsColor, kWhite,
     &C::ChangeDecalsColor, SprayRim},
    {ColorPage::DoodzaColorPurchase, "Buy_DoodzaColor", DATA::Option_DoodzaColored, DATA::Option_DoodzaColor, kWhite,
     &C::ChangeDoodzaParticleColor, None},
    {ColorPage::HeadLightColorPurchase, "Buy_HeadLightColor", DATA::Option_HeadLightColored,
     DATA::Option_HeadLightColor, kWhite, &C::ChangeHeadLightColor, None},
    {ColorPage::NeonLightColorPurchase, "Buy_NeonColor", DATA::Option_NeonColored, DATA::Option_NeonColor,
     {0, 0, 0, 1}, &C::ChangeNeonLightColor, None},
}};

std::string CarPrefix() { return std::string(DATA::CAR) + DATA::Car_Selected(); }

}  // namespace

std::span<const ColorPageRow> ColorPages() { return kPages; }

void ColorPurchase::Fields(engine::FieldVisitor& v) {
  FIELD(v, page);
  FIELD(v, Page);
  FIELD(v, CarSelection);
  FIELD(v, BuyOption);
  FIELD(v, Result);
  FIELD(v, CUI);
  FIELD(v, NotEnough);
  FIELD(v, Effects);
  FIELD(v, SliderReflect);
  FIELD(v, Cube0);
  FIELD(v, Cube1);
  FIELD(v, WindowFade);
}

const ColorPageRow& ColorPurchase::Row() const {
  const auto at = static_cast<size_t>(page);
  // A value outside the table falls back to the body row; a negative one turns into a huge size_t
  // and is caught by the same test.
  return kPages[at < kPages.size() ? at : 0];
}

void ColorPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
  OnMessage("CompletePurchase", [this] { CompletePurchase(); });
}

// The tuning screen loads the page each time its tab opens, so nothing is previewed at
// the garage's start.
void ColorPurchase::Start() {
  // The click only asks. Saving waits for the CompletePurchase message, and Row() is read at the
  // click, so the id follows the current page.
  if (BuyOption) BuyOption->onClick.AddListener([this] {
    if (ConfirmPurchaseItem* dialog = ConfirmPurchaseItem::Instance()) dialog->Show(std::string(Row().id));
  });
  // Setting the index is enough, as the next Update passes it to the car.
  if (Cube0) Cube0->onClick.AddListener([this] { cubeIndex_ = 0; });
  if (Cube1) Cube1->onClick.AddListener([this] { cubeIndex_ = 1; });
}

// Null without a car picker, a shown car or its customisation component; ShowOnCar then does
// nothing.
Customizeation_V3* ColorPurchase::ShownLook() const {
  if (!CarSelection) return nullptr;
  Dravik_CarControllerV3* car = CarSelection->ShownCar();
  return car ? car->GetComponent<Customizeation_V3>() : nullptr;
}

engine::Color ColorPurchase::Picked() const {
  // Reads the swatch, not the picker, so preview and saving agree on one source.
  engine::Color color = Result ? Result->color : Row().none;
  if (page == ColorPage::WindowColorPurchase && WindowFade) color.a = WindowFade->value();
  return color;
}

void ColorPurchase::ShowOnCar() {
  Customizeation_V3* look = ShownLook();
  if (look == nullptr) return;
  (look->*Row().show)(Picked());
  if (page == ColorPage::BodyColorPurchase && SliderReflect) look->ChangeBodyReflect(cubeIndex_, SliderReflect->value());
}

void ColorPurchase::CurrentItemChosed() {
  const ColorPageRow& row = Row();
  const std::string prefix = CarPrefix();
  // The flag, not the colour's value, tells whether something is stored, so a stored black is not
  // mistaken for none.
  const bool stored = DATA::GetBool(prefix + std::string(row.flagSuffix));
  engine::Color color = stored ? DATA::GetColor(prefix + std::string(row.colorSuffix)) : row.none;
  if (page == ColorPage::BodyColorPurchase) {
    const float reflect = DATA::GetFloat(prefix + std::string(DATA::Option_BodyReflectValue));
    // A strength of 0 counts as none and opens the slider at 0.3; a stored 0.6 is passed on as it
    // is.
    if (SliderReflect) SliderReflect->SetValue(reflect == 0 ? kReflectWhenNone : reflect);
    // Whatever is stored, the index ends as 0 or 1.
    cubeIndex_ = DATA::GetInt(prefix + std::string(DATA::Option_BodyCubeValue)) == 1 ? 1 : 0;
  }
  // The slider and the swatch must be set before ShowOnCar, which reads both through Picked(); the
  // default tint, for one, needs 0.5 here.
  if (page == ColorPage::WindowColorPurchase && WindowFade) WindowFade->SetValue(color.a);
  if (Result) Result->color = color;
  if (CUI) CUI->SetColor(color);
  ShowOnCar();
}

void ColorPurchase::Update() {
  if (Page && Page->ActiveInHierarchy()) ShowOnCar();
}

void ColorPurchase::CompletePurchase() {
  // Only a negative balance is refused; zero passes. The return precedes the writes, so a refusal
  // leaves the stored look as it was.
  if (DATA::GetInt(SavedKeys::kBank) < 0) {
    if (NotEnough) NoticeFlash::Show(*this, NotEnough.Get(), NotEnough->Name());
    return;
  }
  const ColorPageRow& row = Row();
  const std::string prefix = CarPrefix();
  DATA::SetBool(prefix + std::string(row.flagSuffix), true);
  DATA::SetColor(prefix + std::string(row.colorSuffix), Picked());
  if (page == ColorPage::BodyColorPurchase) {
    // Without the slider the stored strength is kept, while the map index is still written.
    if (SliderReflect) DATA::SetFloat(prefix + std::string(DATA::Option_BodyReflectValue), SliderReflect->value());
    DATA::SetInt(prefix + std::string(DATA::Option_BodyCubeValue), cubeIndex_);
  }
  if (Effects) {
    if (row.sound == SprayBody) Effects->SprayBodyPlay();
    if (row.sound == SprayRim) Effects->SprayRimPlay();
  }
  if (PurchasedDialog* notice = PurchasedDialog::Instance()) notice->Show();
}

}  // namespace game

/*
 * Previews four slider values on the car and saves them only on CompletePurchase. The sliders
 * themselves hold the unsaved state: loading and reset write to them, and ShowOnCar and saving
 * read from them. The kSettings table ties each slider to its saved keys and neutral value, so
 * load, reset and save loop over the same rows.
 */
#include "garage/shops/SuspensionPurchase.h"

#include <string>

#include "garage/customization/Customizeation_V3.h"
#include "garage/selection/CarSelectionV3.h"
#include "garage/shops/ConfirmPurchaseItem.h"
#include "garage/shops/NoticeFlash.h"
#include "garage/shops/PurchasedDialog.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "shell/ui/EffectSounds.h"

namespace game {

namespace {

constexpr std::string_view kBuyId = "Buy_Suspension";

// One slider with its two key suffixes: `changed` is the flag that a value was stored, `value` the
// number itself. The slider is a pointer to member, so one constant table can be applied to any
// page through `this->*`.
struct Setting {
  engine::Ref<engine::Slider> SuspensionPurchase::*slider;
  std::string_view changed, value;
  float neutral;
};
constexpr Setting kSettings[] = {
    {&SuspensionPurchase::FrontSuspension, DATA::Option_FrontSuspensionChanged, DATA::Option_FrontSuspension,
     SuspensionPurchase::kNeutralHeight},
    {&SuspensionPurchase::RearSuspension, DATA::Option_RearSuspensionChanged, DATA::Option_RearSuspension,
     SuspensionPurchase::kNeutralHeight},
    {&SuspensionPurchase::FrontCamber, DATA::Option_FrontCamberChanged, DATA::Option_FrontCamber,
     SuspensionPurchase::kNeutralCamber},
    {&SuspensionPurchase::RearCamber, DATA::Option_RearCamberChanged, DATA::Option_RearCamber,
     SuspensionPurchase::kNeutralCamber},
};

std::string CarPrefix() { return std::string(DATA::CAR) + DATA::Car_Selected(); }

// A slider not set in the scene counts as neutral, both in the preview and when saving.
float ValueOf(const engine::Ref<engine::Slider>& slider, float neutral) { return slider ? slider->value() : neutral; }

}  // namespace

void SuspensionPurchase::Fields(engine::FieldVisitor& v) {
  FIELD(v, Page);
  FIELD(v, CarSelection);
  FIELD(v, BuyOption);
  FIELD(v, ResetBtn);
  FIELD(v, FrontSuspension);
  FIELD(v, RearSuspension);
  FIELD(v, FrontCamber);
  FIELD(v, RearCamber);
  FIELD(v, NotEnough);
  FIELD(v, Effects);
}

void SuspensionPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
  OnMessage("CompletePurchase", [this] { CompletePurchase(); });
}

// The tuning screen loads the page each time its tab opens.
void SuspensionPurchase::Start() {
  if (BuyOption) BuyOption->onClick.AddListener([] {
    if (ConfirmPurchaseItem* dialog = ConfirmPurchaseItem::Instance()) dialog->Show(std::string(kBuyId));
  });
  if (ResetBtn) ResetBtn->onClick.AddListener([this] { ResetSliders(); });
}

Customizeation_V3* SuspensionPurchase::ShownLook() const {
  if (!CarSelection) return nullptr;
  Dravik_CarControllerV3* car = CarSelection->ShownCar();
  return car ? car->GetComponent<Customizeation_V3>() : nullptr;
}

// Names the four look operations directly, so a new row in kSettings also needs a call here to be
// visible on the car.
void SuspensionPurchase::ShowOnCar() {
  Customizeation_V3* look = ShownLook();
  if (look == nullptr) return;
  look->ChangeFrontSuspension(ValueOf(FrontSuspension, kNeutralHeight));
  look->ChangeRearSuspension(ValueOf(RearSuspension, kNeutralHeight));
  look->ChangeFrontCamber(ValueOf(FrontCamber, kNeutralCamber));
  look->ChangeRearCamber(ValueOf(RearCamber, kNeutralCamber));
}

// The flag decides, not the number, because 0 is a valid stored camber. With the flag unset a
// height slider goes to 0.5; with it set and 0.3 stored, it goes to 0.3.
void SuspensionPurchase::CurrentItemChosed() {
  const std::string prefix = CarPrefix();
  for (const Setting& s : kSettings) {
    const engine::Ref<engine::Slider>& slider = this->*s.slider;
    if (!slider) continue;
    slider->SetValue(DATA::GetBool(prefix + std::string(s.changed)) ? DATA::GetFloat(prefix + std::string(s.value))
                                                                     : s.neutral);
  }
  ShowOnCar();
}

void SuspensionPurchase::Update() {
  // The check covers the page's parents too, so hiding the whole screen also stops the preview
  // from overwriting the car's look.
  if (Page && Page->ActiveInHierarchy()) ShowOnCar();
}

// Leaves the car alone: the next Update of the open page shows the new values. The save data
// changes only if a purchase follows.
void SuspensionPurchase::ResetSliders() {
  for (const Setting& s : kSettings) {
    if (const engine::Ref<engine::Slider>& slider = this->*s.slider) slider->SetValue(s.neutral);
  }
}

void SuspensionPurchase::CompletePurchase() {
  // A balance of 0 passes; a negative one returns before anything is written.
  if (DATA::GetInt(SavedKeys::kBank) < 0) {
    if (NotEnough) NoticeFlash::Show(*this, NotEnough.Get(), NotEnough->Name());
    return;
  }
  const std::string prefix = CarPrefix();
  // Stores all four settings, including sliders the player did not touch. After one purchase each
  // flag is set, so later loads read the stored numbers instead of the neutral ones.
  for (const Setting& s : kSettings) {
    DATA::SetBool(prefix + std::string(s.changed), true);
    DATA::SetFloat(prefix + std::string(s.value), ValueOf(this->*s.slider, s.neutral));
  }
  if (Effects) Effects->FixerPlay();
  if (PurchasedDialog* notice = PurchasedDialog::Instance()) notice->Show();
}

}  // namespace game

/*
 * Spawns the garage's cars once, then shows one at a time and keeps the panel, the saved selection
 * and the purchase in step with it. selectedIndex_ is the shared state: it indexes the spawned
 * copies, the list buttons and the scene's name, logo and price lists alike. Every change of car
 * calls Show first and UpdateUiProperty after, because the second reads the index the first sets.
 * Stepping also lifts the car and starts timed routines for the overlay and the saved look.
 */
#include "garage/selection/CarSelectionV3.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/NumberText.h"
#include "garage/camera/CameraSwitch.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/shops/NoticeFlash.h"
#include "garage/splash/TaqController.h"
#include "shell/save/DATA.h"
#include "shell/save/Price.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/camera/Dravik_HoodCamera.h"
#include "vehicle/registry/Dravik.h"

namespace game {

namespace {

const engine::Color kListNormal{1, 1, 1, 1};
const engine::Color kListShown{0, 1, 1, 1};

// The key whose bool tells whether the car is owned: the DATA::CAR prefix followed by the index,
// so car 7 ends in "7".
std::string CarKey(int car) { return std::string(DATA::CAR) + engine::NumberText::FromInt(car); }

}  // namespace

void CarSelectionV3::Fields(engine::FieldVisitor& v) {
  FIELD(v, Effects);
  FIELD(v, spawnableVehicles);
  FIELD(v, spawnPosition);
  FIELD(v, CameraSwitch);
  FIELD(v, SpoilerBtn);
  FIELD(v, SpoilerColorBtn);
  FIELD(v, RoofBtn);
  FIELD(v, EgzozBtn);
  FIELD(v, SpoilerImage);
  FIELD(v, SpoilerText);
  FIELD(v, SpoilerColorImage);
  FIELD(v, SpoilerColorBrush);
  FIELD(v, SpoilerColorText);
  FIELD(v, RoofImage);
  FIELD(v, RoofText);
  FIELD(v, EgzozImage);
  FIELD(v, EgzozText);
  FIELD(v, OnOrOffTaq);
  FIELD(v, CompanyLogoIcon);
  FIELD(v, CompanyName);
  FIELD(v, SpeedPerformance);
  FIELD(v, SpeedKm);
  FIELD(v, ImageBlurIcon);
  FIELD(v, TextBlur);
  FIELD(v, ChangeCarBlur);
  FIELD(v, BuyVehicle);
  FIELD(v, CustomizeVehicle);
  FIELD(v, StartGame);
  FIELD(v, DownPanel);
  FIELD(v, CarShop);
  FIELD(v, CarBuyHandlingPanel);
  FIELD(v, BackToMainMenu);
  FIELD(v, CarListContiner);
  FIELD(v, ScrolRect);
  FIELD(v, NotEnough);
  FIELD(v, CompanyLogos);
  FIELD(v, CarNames);
  FIELD(v, CarPrices);
  FIELD(v, CarPrice);
}

void CarSelectionV3::Awake() {
  // CarCount() is 0 until the cars are spawned, so a step message that arrives before Start
  // returns without effect.
  OnMessage("NextVehicle", [this] { NextVehicle(); });
  OnMessage("PreviousVehicle", [this] { PreviousVehicle(); });
}

void CarSelectionV3::Start() {
  // Loaded before the switch gets its listener, so the first press flips the saved state and not
  // the default false.
  roofBarOn_ = DATA::GetBool(TaqController::kRoofBarKey);
  SpawnAllCars();
  if (CarShop) CarShop->onClick.AddListener([this] { OpenCarList(); });
  if (BackToMainMenu) BackToMainMenu->onClick.AddListener([this] { CloseCarList(); });
  if (OnOrOffTaq) OnOrOffTaq->onClick.AddListener([this] { ToggleRoofBar(); });
}

void CarSelectionV3::SpawnAllCars() {
  // Without a spawn object the copies stand at the origin, unrotated.
  const engine::Vec3 position = spawnPosition ? spawnPosition->transform().Position() : engine::Vec3(0.f);
  const engine::Quat rotation = spawnPosition ? spawnPosition->transform().Rotation() : engine::math::Identity();
  spawnedVehicles_.clear();
  for (const auto& carTemplate : spawnableVehicles) {
    Dravik_CarControllerV3* copy =
        carTemplate ? Dravik::SpawnDravik(*carTemplate, position, rotation, false, false, false) : nullptr;
    if (copy != nullptr) {
      copy->gameObject().SetActive(false);
      // Only movement along Z and rotation about Z are frozen. Height stays free, which lets a car
      // lifted by AfterStep drop to the floor.
      if (engine::Rigidbody* body = copy->GetComponent<engine::Rigidbody>())
        body->constraints = engine::FreezePositionZ | engine::FreezeRotationZ;
    }
    // A missing template or failed spawn still adds an empty entry. Skipping it would shift every
    // later car away from its saved keys, name, price and button.
    spawnedVehicles_.emplace_back(copy);
  }
  // Must follow the loop, since Bounded checks against the number of spawned entries.
  selectedIndex_ = Bounded(DATA::GetInt(SavedKeys::kCarSelected), "saved selection");
  Show(selectedIndex_);

  carButtons_.clear();
  if (CarListContiner) {
    for (engine::Button* button : CarListContiner->GetComponentsInChildren<engine::Button>(true)) {
      // The button's position is its car index. It is captured by value because the local is gone
      // by the time of the click.
      const int car = static_cast<int>(carButtons_.size());
      button->onClick.AddListener([this, car] { SelectCarFromList(car); });
      carButtons_.emplace_back(button);
    }
    const auto labels = CarListContiner->GetComponentsInChildren<engine::Text>(true);
    // Labels pair with names purely by position, so an extra Text inside one entry would shift the
    // names of all entries after it.
    for (size_t i = 0; i < labels.size() && i < CarNames.size(); ++i) labels[i]->SetText(CarNames[i]);
  }
  // Runs after the buttons are gathered, so the saved car's entry is highlighted from the start.
  UpdateUiProperty();
}

int CarSelectionV3::Bounded(int car, const char* what) const {
  if (car >= 0 && car < CarCount()) return car;
  engine::Log::Warning(engine::Str("Car selection: ", what, " ", car, " is not a car of the garage; showing car 0"));
  return 0;
}

// Gives null both for an index outside the garage and for an empty slot, so callers test the
// result.
Dravik_CarControllerV3* CarSelectionV3::SpawnedCar(int car) const {
  if (car < 0 || car >= CarCount()) return nullptr;
  return spawnedVehicles_[static_cast<size_t>(car)].Get();
}

Dravik_CarControllerV3* CarSelectionV3::ShownCar() const { return SpawnedCar(selectedIndex_); }

bool CarSelectionV3::Owned(int car) { return DATA::GetBool(CarKey(car)); }

void CarSelectionV3::Show(int car) {
  selectedIndex_ = car;
  for (const auto& copy : spawnedVehicles_) {
    if (copy) copy->gameObject().SetActive(false);
  }
  Dravik_CarControllerV3* shown = ShownCar();
  // The index has already moved, so an empty slot shows no car but can still be stepped past.
  if (shown == nullptr) return;
  shown->gameObject().SetActive(true);
  if (CameraSwitch) {
    auto* hood = shown->GetComponentInChildren<Dravik_HoodCamera>(true);
    // A car without a hood camera clears the pose, so the camera does not keep the one of a car
    // now hidden.
    CameraSwitch->InteriorPos = hood ? &hood->gameObject() : nullptr;
  }
}

void CarSelectionV3::NextVehicle() {
  if (CarCount() == 0) return;
  // Wraps at the end: with 25 cars, 24 is followed by 0, and PreviousVehicle goes from 0 back to
  // 24.
  Show(selectedIndex_ + 1 < CarCount() ? selectedIndex_ + 1 : 0);
  AfterStep();
}

void CarSelectionV3::PreviousVehicle() {
  if (CarCount() == 0) return;
  Show(selectedIndex_ > 0 ? selectedIndex_ - 1 : CarCount() - 1);
  AfterStep();
}

void CarSelectionV3::SelectCarFromList(int car) {
  if (CarCount() == 0) return;
  Show(Bounded(car, "list entry"));
  AfterStep();
}

void CarSelectionV3::AfterStep() {
  if (Dravik_CarControllerV3* shown = ShownCar()) {
    engine::Transform& t = shown->transform();
    // Changes the height only; x and z stay as they are.
    t.SetPosition({t.Position().x, kShownHeight, t.Position().z});
  }
  UpdateUiProperty();
  StartCoroutine(ChangeCarBlurActive());
  // A quick series of steps dresses only the car finally shown, when the routine ends.
  StartCoroutine(ChangeCarUpdate());
  if (Effects) Effects->ButtonClickPlay();
}

engine::Routine CarSelectionV3::ChangeCarUpdate() {
  co_await engine::WaitSeconds(kLookDelaySeconds);
  ApplySavedLook();
}

void CarSelectionV3::ApplySavedLook() {
  if (Dravik_CarControllerV3* shown = ShownCar()) {
    if (auto* look = shown->GetComponent<Customizeation_V3>()) look->UpdateAll(selectedIndex_);
  }
}

// Differs from a step in that the car is set at height 0 and takes its saved look at once, with no
// overlay, delay or click sound.
void CarSelectionV3::LastActive(int car) {
  if (CarCount() == 0) return;
  Show(Bounded(car, "last selection"));
  if (Dravik_CarControllerV3* shown = ShownCar()) {
    engine::Transform& t = shown->transform();
    t.SetPosition({t.Position().x, 0.f, t.Position().z});
  }
  UpdateUiProperty();
  ApplySavedLook();
}

engine::Routine CarSelectionV3::ChangeCarBlurActive() {
  if (ChangeCarBlur) ChangeCarBlur->SetActive(true);
  co_await engine::WaitSeconds(kBlurSeconds);
  if (ChangeCarBlur) ChangeCarBlur->SetActive(false);
}

// Sets both the clickable state and the opacity, so each call fully undoes what the previous car
// left on the tab.
void CarSelectionV3::SetOptionTab(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& image,
                                  const engine::Ref<engine::Text>& text, bool available) {
  const engine::Color tint{1, 1, 1, available ? 1.f : kDimmedAlpha};
  if (button) button->SetInteractable(available);
  if (image) image->color = tint;
  if (text) text->color = tint;
}

void CarSelectionV3::UpdateUiProperty() {
  const int car = selectedIndex_;
  // Scrolls only while the list panel is visible; OpenCarList centres it separately after opening.
  if (CarBuyHandlingPanel && CarBuyHandlingPanel->ActiveInHierarchy()) CentreList();
  for (size_t i = 0; i < carButtons_.size(); ++i) {
    if (!carButtons_[i]) continue;
    if (auto* image = carButtons_[i]->GetComponent<engine::Image>())
      image->color = static_cast<int>(i) == car ? kListShown : kListNormal;
  }

  // Car 21, for example, dims the spoiler, spoiler colour and roof tabs but keeps the exhaust tab,
  // while car 23 dims the exhaust tab alone.
  const bool noSpoiler = std::find(std::begin(kNoSpoilerCars), std::end(kNoSpoilerCars), car) != std::end(kNoSpoilerCars);
  if (OnOrOffTaq) OnOrOffTaq->gameObject().SetActive(car == kRoofBarCar);
  SetOptionTab(SpoilerBtn, SpoilerImage, SpoilerText, !noSpoiler);
  SetOptionTab(RoofBtn, RoofImage, RoofText, !noSpoiler);
  SetOptionTab(SpoilerColorBtn, SpoilerColorImage, SpoilerColorText, !noSpoiler);
  if (SpoilerColorBrush) SpoilerColorBrush->color = engine::Color{1, 1, 1, noSpoiler ? kDimmedAlpha : 1.f};
  SetOptionTab(EgzozBtn, EgzozImage, EgzozText, car != kNoExhaustCar);

  const auto index = static_cast<size_t>(car);
  if (index < CompanyLogos.size()) {
    if (CompanyLogoIcon) CompanyLogoIcon->sprite = CompanyLogos[index];
    if (ImageBlurIcon) ImageBlurIcon->sprite = CompanyLogos[index];
  }
  // A car beyond the end of the lists gets a blank name and price, whereas its logo images keep
  // the previous sprite.
  const std::string name = index < CarNames.size() ? CarNames[index] : std::string();
  if (CompanyName) CompanyName->SetText(name);
  if (CarPrice) CarPrice->SetText(index < CarPrices.size() ? CarPrices[index] : std::string());
  if (TextBlur) TextBlur->SetText(name);
  if (const Dravik_CarControllerV3* shown = ShownCar()) {
    if (SpeedPerformance) SpeedPerformance->SetValue(shown->maxspeed);
    if (SpeedKm) SpeedKm->SetText(engine::NumberText::FromFloat(shown->maxspeed) + " Km");
  }

  // Buying is offered exactly when customizing and starting are not.
  const bool owned = Owned(car);
  if (BuyVehicle) BuyVehicle->SetActive(!owned);
  if (CustomizeVehicle) CustomizeVehicle->SetActive(owned);
  if (StartGame) StartGame->SetActive(owned);
  // Saves only owned cars. Going from owned car 3 to unowned car 4 leaves 3 saved, and that is the
  // car CloseCarList returns to.
  if (owned) DATA::SetInt(SavedKeys::kCarSelected, car);
}

void CarSelectionV3::BuyShownCar(int car) {
  // The ownership test keeps a repeated confirmation from charging twice for the same car.
  if (car < 0 || car >= CarCount() || Owned(car)) return;
  const auto index = static_cast<size_t>(car);
  // A missing or unreadable price ends the purchase before "Bank" is touched.
  const std::optional<int> price = index < CarPrices.size() ? Price::Parse(CarPrices[index]) : std::nullopt;
  if (!price) {
    engine::Log::Error(engine::Str("Car selection: car ", car, " has no price it can be sold for"));
    return;
  }
  const int bank = DATA::GetInt(SavedKeys::kBank);
  // An exact balance is enough: 15000 in "Bank" buys a car priced "15,000" and leaves 0.
  if (bank < *price) {
    // Shown for a second like the shops' notice, so it never stays over the garage.
    if (NotEnough) NoticeFlash::Show(*this, NotEnough.Get(), NotEnough->Name());
    return;
  }
  DATA::SetInt(SavedKeys::kBank, bank - *price);
  DATA::SetBool(CarKey(car), true);
  // Must follow the ownership write: it reads that flag to swap the buy button for the customize
  // and start buttons and to save the selection.
  UpdateUiProperty();
  if (Effects) Effects->NewCarPlay();
}

void CarSelectionV3::OpenCarList() {
  if (DownPanel) DownPanel->SetActive(false);
  if (CarBuyHandlingPanel) CarBuyHandlingPanel->SetActive(true);
  StartCoroutine(CentreListLater());
}

engine::Routine CarSelectionV3::CentreListLater() {
  // The index is read after the wait, so a car picked meanwhile is the one centred.
  co_await engine::WaitSeconds(kListCentreSeconds);
  CentreList();
}

void CarSelectionV3::CentreList() {
  const auto index = static_cast<size_t>(selectedIndex_);
  if (!ScrolRect || index >= carButtons_.size() || !carButtons_[index]) return;
  if (auto* item = carButtons_[index]->GetComponent<engine::RectTransform>()) ScrolRect->CenterOn(*item);
}

void CarSelectionV3::CloseCarList() {
  if (DownPanel) DownPanel->SetActive(true);
  if (CarBuyHandlingPanel) CarBuyHandlingPanel->SetActive(false);
  // Drops an unowned car that was only being looked at and shows the saved selection again.
  LastActive(DATA::GetInt(SavedKeys::kCarSelected));
}

void CarSelectionV3::ToggleRoofBar() {
  roofBarOn_ = !roofBarOn_;
  DATA::SetBool(TaqController::kRoofBarKey, roofBarOn_);
  // Addresses the roof-bar car's own copy and not the shown one. The setting is stored even if
  // that copy is absent.
  if (Dravik_CarControllerV3* car = SpawnedCar(kRoofBarCar)) {
    if (auto* bar = car->GetComponent<TaqController>()) bar->Bar(roofBarOn_);
  }
}

}  // namespace game

#pragma once
// The garage's car picker. At start it makes one copy of every car template, all hidden
// and held still, and shows the saved selection. Next, previous and the car list step
// through them; the panel shows the shown car's logo, name and top speed and which
// option pages suit it. An owned car becomes the selection ("CAR_Selected") the moment it
// is shown; a car not yet owned offers the buy button, whose confirmed purchase is paid
// from "Bank". The tuning screen and the shops work on ShownCar().
//
// Scene data ("Garage"):
//   Effects             the garage's feedback sounds: a click per step, a fanfare per car bought
//   spawnableVehicles   car templates in car-index order (car i keeps "CAR_" + i + ...)
//   spawnPosition       where every copy stands
//   CameraSwitch        the garage camera, whose seat pose follows the shown car
//   SpoilerBtn, SpoilerColorBtn, RoofBtn, EgzozBtn and their SpoilerImage, SpoilerText,
//   SpoilerColorImage, SpoilerColorBrush, SpoilerColorText, RoofImage, RoofText,
//   EgzozImage, EgzozText   option tabs dimmed for the cars without that option
//   OnOrOffTaq          the roof-bar switch, shown for car 13 only
//   CompanyLogoIcon, CompanyName, SpeedPerformance (Slider), SpeedKm   the shown car
//   ImageBlurIcon, TextBlur, ChangeCarBlur   the same on the change-car overlay
//   BuyVehicle, CustomizeVehicle, StartGame, DownPanel
//   CarShop, BackToMainMenu   buttons opening and closing the list panel CarBuyHandlingPanel
//   CarListContiner     one Button with a Text per car, in car order
//   ScrolRect           the list's scroll view
//   NotEnough           the picker's not-enough-money notice, shown for a second
//   CompanyLogos, CarNames, CarPrices   by car index; prices as "15,000"
//   CarPrice            Text showing the shown car's price
// Messages: "NextVehicle", "PreviousVehicle".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "shell/ui/EffectSounds.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace game {

class CameraSwitch;
class TaqController;

class CarSelectionV3 final : public engine::Component {
  ENGINE_COMPONENT(CarSelectionV3)

 public:
  static constexpr int kRoofBarCar = 13;
  static constexpr int kNoSpoilerCars[] = {13, 21, 24};
  static constexpr int kNoExhaustCar = 23;
  static constexpr float kShownHeight = 0.2f;        // m, a stepped-to car drops onto the floor
  static constexpr float kBlurSeconds = 0.6f;        // s the change-car overlay stays
  static constexpr float kLookDelaySeconds = 0.5f;   // s before the shown car takes its saved look
  static constexpr float kListCentreSeconds = 0.3f;  // s after the list opens
  static constexpr float kDimmedAlpha = 0.3f;

  engine::Ref<EffectSounds> Effects;
  std::vector<engine::Ref<Dravik_CarControllerV3>> spawnableVehicles;
  engine::Ref<engine::GameObject> spawnPosition;
  engine::Ref<game::CameraSwitch> CameraSwitch;
  engine::Ref<engine::Button> SpoilerBtn, SpoilerColorBtn, RoofBtn, EgzozBtn;
  engine::Ref<engine::Image> SpoilerImage, SpoilerColorImage, SpoilerColorBrush, RoofImage, EgzozImage;
  engine::Ref<engine::Text> SpoilerText, SpoilerColorText, RoofText, EgzozText;
  engine::Ref<engine::Button> OnOrOffTaq;
  engine::Ref<engine::Image> CompanyLogoIcon, ImageBlurIcon;
  engine::Ref<engine::Text> CompanyName, TextBlur, SpeedKm;
  engine::Ref<engine::Slider> SpeedPerformance;
  engine::Ref<engine::GameObject> ChangeCarBlur;
  engine::Ref<engine::GameObject> BuyVehicle, CustomizeVehicle, StartGame, DownPanel;
  engine::Ref<engine::Button> CarShop, BackToMainMenu;
  engine::Ref<engine::GameObject> CarBuyHandlingPanel;
  engine::Ref<engine::GameObject> CarListContiner;
  engine::Ref<engine::ScrollRect> ScrolRect;
  engine::Ref<engine::GameObject> NotEnough;
  std::vector<engine::AssetRef<engine::Sprite>> CompanyLogos;
  std::vector<std::string> CarNames;
  std::vector<std::string> CarPrices;
  engine::Ref<engine::Text> CarPrice;  // the shown car's price, beside the buy button

  void Fields(engine::FieldVisitor& v) override;

  void NextVehicle();
  void PreviousVehicle();
  void SelectCarFromList(int car);
  // Shows car `car` (0 when it is not a car) where it stands, without the drop.
  void LastActive(int car);
  // Refreshes the panel for the shown car; an owned car becomes the selection.
  void UpdateUiProperty();
  // The confirmed purchase of car `car` (the car the question was asked about). Refused
  // for a car already owned or not in the garage; with too little in "Bank", NotEnough
  // shows and nothing changes.
  void BuyShownCar(int car);
  void OpenCarList();
  void CloseCarList();
  void ToggleRoofBar();

  int selectedIndex() const { return selectedIndex_; }
  int CarCount() const { return static_cast<int>(spawnedVehicles_.size()); }
  // The copy of the shown car; none before start.
  Dravik_CarControllerV3* ShownCar() const;
  Dravik_CarControllerV3* SpawnedCar(int car) const;
  static bool Owned(int car);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SpawnAllCars();
  // Hides every copy and shows `car`, pointing the camera's seat pose at it.
  void Show(int car);
  void AfterStep();
  // `car` when it is a car of this garage, else 0 (logged).
  int Bounded(int car, const char* what) const;
  void SetOptionTab(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& image,
                    const engine::Ref<engine::Text>& text, bool available);
  engine::Routine ChangeCarBlurActive();
  engine::Routine ChangeCarUpdate();
  void ApplySavedLook();
  engine::Routine CentreListLater();
  void CentreList();

  std::vector<engine::Ref<Dravik_CarControllerV3>> spawnedVehicles_;
  std::vector<engine::Ref<engine::Button>> carButtons_;
  int selectedIndex_ = 0;
  bool roofBarOn_ = false;
};

}  // namespace game

#pragma once
// The customisation screen: the customise button turns the garage camera to the shown
// car, a row of 28 tabs opens one shop page each, back-to-tabs throws away unpaid
// previews by re-applying the car's saved look, back-to-garage leaves. Opening a tab
// moves the orbit camera to a view of the part (or into the seat), tells the page's shop
// to load the shown car's item and swaps the navigation buttons. Tabs() is the table.
//
// Scene data ("Garage"):
//   CarSelection, AroundCarCam (RotateAroundCar), CameraSwitch
//   CustomizeButton, PlayerCustomizeButton, BackToGarage, BackToGarageFromPlayerCustom,
//   BackToButtons        buttons
//   CustomizeButtons     the tab row: one Button child per tab, named as Tabs() names it
//   Pages                parent of the pages, each named tab + "Panel"
//   Shops                parent of the shop objects, each named as Tabs() names its shop;
//                        a tab whose shop is not in the scene only shows its page
#include <array>
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

class CameraSwitch;
class CarSelectionV3;
class RotateAroundCar;

enum class TabCamera { None, Side, Front, Behind, SideFront, Interior };
// Headlight tabs toggle the shown car's headlights; interior tabs hold back-to-tabs
// while the camera moves into the seat.
enum class TabKind { Ordinary, HeadLight, Interior };
enum class TabExtra { None, Smoke, Engine };

struct TuningTab {
  std::string_view tab;   // the tab button; its page is tab + "Panel"
  TabCamera camera;
  std::string_view shop;  // the shop object, which takes "CurrentItemChosed"
  TabKind kind = TabKind::Ordinary;
  TabExtra extra = TabExtra::None;
};

class TuningHandler final : public engine::Component {
  ENGINE_COMPONENT(TuningHandler)

 public:
  static constexpr int kTabCount = 28;
  static constexpr float kHoldSeconds = 2;  // s the camera takes out of or into the seat
  static constexpr std::string_view kDecalColorTab = "DecalColor";

  engine::Ref<CarSelectionV3> CarSelection;
  engine::Ref<RotateAroundCar> AroundCarCam;
  engine::Ref<game::CameraSwitch> CameraSwitch;
  engine::Ref<engine::Button> CustomizeButton, PlayerCustomizeButton, BackToGarage, BackToGarageFromPlayerCustom,
      BackToButtons;
  engine::Ref<engine::GameObject> CustomizeButtons, Pages, Shops;

  void Fields(engine::FieldVisitor& v) override;

  static std::span<const TuningTab, kTabCount> Tabs();

  void OpenCustomize();
  void OpenPlayerCustomize();
  void CloseCustomize();
  void OpenTab(int tab);
  void BackToTabs();
  void DeActiveAllPanels();

  // The page of tab `tab`, or none.
  engine::GameObject* Page(int tab) const;
  engine::Button* TabButton(int tab) const;

 protected:
  void Start() override;

 private:
  void SetDecalColorTab();
  void ShowOnly(engine::GameObject* page);
  void Show(const engine::Ref<engine::Button>& button, bool shown);
  engine::Routine ActiveAndDeactiveBackToButtons();
  engine::Routine ActiveAndDeactiveBackToGarage();

  bool interiorView_ = false;
};

}  // namespace game

/*
 * Drives the customisation screen: it opens one tab's page, aims the camera, tells the matching
 * shop to load, and later puts the tab list back. kTabs describes each tab, and its names are used
 * to find the buttons, pages and shops in the scene. OpenTab and BackToTabs form a pair: what the
 * first starts, such as smoke, engine or an interior view, the second ends. interiorView_ carries
 * the interior case between them, and DeActiveAllPanels clears it. Interior tabs hold back the
 * return buttons for kHoldSeconds on the way in and out.
 */
#include "garage/shops/TuningHandler.h"

#include <string>

#include "engine/platform/NumberText.h"
#include "engine/render/ParticleSystem.h"
#include "garage/camera/CameraSwitch.h"
#include "garage/camera/RotateAroundCar.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/selection/CarSelectionV3.h"
#include "shell/save/DATA.h"

namespace game {

namespace {

using enum TabCamera;
constexpr TabKind kHead = TabKind::HeadLight;
constexpr TabKind kSeat = TabKind::Interior;
constexpr TabKind kPlain = TabKind::Ordinary;

// Each row's name is also a scene name. "Ring" means the button "Ring" under CustomizeButtons, the
// page "RingPanel" under Pages and the shop "RingPurchase" under Shops, so renaming one of these
// objects disconnects that part of the tab. The shops receive "CurrentItemChosed" when their tab
// opens.
constexpr std::array<TuningTab, TuningHandler::kTabCount> kTabs{{
    {"Ring", Side, "RingPurchase"},
    {"Spoiler", Behind, "SpoilerPurchase"},
    {"Pelak", Front, "PelakPurchase"},
    {"GhabPelak", Front, "GhabPelakPurchase"},
    {"FarmoonCover", Interior, "FarmoonCoverPurchase", kSeat},
    {"Horn", None, "HornPurchase"},
    {"PolicySiren", None, "PolicySirenPurchase"},
    {"BodyColor", Side, "BodyColorPurchase"},
    {"RimColor", Side, "RimColorPurchase"},
    {"SpoilerColor", Behind, "SpoilerColorPurchase"},
    {"InteriorColor", Interior, "InteriorColorPurchase", kSeat},
    {"EmojiDashboard", Interior, "EmojiPurchase", kSeat},
    {"AvizAyneh", Interior, "AvizAynehPurchase", kSeat},
    {"WindowColor", Side, "WindowColorPurchase"},
    {"InstallDoodza", Side, "InstallDoodzaPurchase", kPlain, TabExtra::Smoke},
    {"DoodzaColor", Side, "DoodzaColorPurchase", kPlain, TabExtra::Smoke},
    {"NeonLight", Side, "NeonLightColorPurchase"},
    {"Suspension", Side, "SuspensionPurchase"},
    {"Decal", Side, "DecalPurchase"},
    {"DecalColor", Side, "DecalColorPurchase"},
    {"Egzoz", Behind, "EgzozPurchase", kPlain, TabExtra::Engine},
    {"PolicyLight", Front, "PolicyLightPurchase"},
    {"BehindWindow", Behind, "BehindWindowPurchase"},
    {"BokselBand", Front, "BokselBandPurchase"},
    {"Hood", SideFront, "HoodPurchase"},
    {"Roof", SideFront, "RoofPurchase"},
    {"HeadLightColor", Front, "HeadLightColorPurchase", kHead},
    {"HeadLightTimer", Front, "HeadLightTimerPurchase", kHead},
}};

// Null when the parent is unset or has no child of that name; callers skip that step, so a scene
// may lack some tabs.
engine::GameObject* Child(const engine::Ref<engine::GameObject>& parent, std::string_view name) {
  if (!parent) return nullptr;
  engine::Transform* child = parent->transform().Find(name);
  return child ? &child->gameObject() : nullptr;
}

}  // namespace

std::span<const TuningTab, TuningHandler::kTabCount> TuningHandler::Tabs() { return kTabs; }

void TuningHandler::Fields(engine::FieldVisitor& v) {
  FIELD(v, CarSelection);
  FIELD(v, AroundCarCam);
  FIELD(v, CameraSwitch);
  FIELD(v, CustomizeButton);
  FIELD(v, PlayerCustomizeButton);
  FIELD(v, BackToGarage);
  FIELD(v, BackToGarageFromPlayerCustom);
  FIELD(v, BackToButtons);
  FIELD(v, CustomizeButtons);
  FIELD(v, Pages);
  FIELD(v, Shops);
}

// Null for an index outside the table; otherwise the name is the tab's plus "Panel", as in
// "HoodPanel" for "Hood".
engine::GameObject* TuningHandler::Page(int tab) const {
  if (tab < 0 || tab >= kTabCount) return nullptr;
  return Child(Pages, std::string(kTabs[static_cast<size_t>(tab)].tab) + "Panel");
}

engine::Button* TuningHandler::TabButton(int tab) const {
  if (tab < 0 || tab >= kTabCount) return nullptr;
  engine::GameObject* object = Child(CustomizeButtons, kTabs[static_cast<size_t>(tab)].tab);
  return object ? object->GetComponent<engine::Button>() : nullptr;
}

void TuningHandler::Start() {
  if (CustomizeButton) CustomizeButton->onClick.AddListener([this] { OpenCustomize(); });
  if (PlayerCustomizeButton) PlayerCustomizeButton->onClick.AddListener([this] { OpenPlayerCustomize(); });
  if (BackToGarage) BackToGarage->onClick.AddListener([this] { CloseCustomize(); });
  if (BackToGarageFromPlayerCustom) BackToGarageFromPlayerCustom->onClick.AddListener([this] { CloseCustomize(); });
  if (BackToButtons) BackToButtons->onClick.AddListener([this] { BackToTabs(); });
  for (int tab = 0; tab < kTabCount; ++tab) {
    // The index is captured by value, so each button keeps its own tab after the loop has moved
    // on.
    if (engine::Button* button = TabButton(tab)) button->onClick.AddListener([this, tab] { OpenTab(tab); });
  }
}

// The decal colour tab can be pressed only while the selected car has a decal other than variant 0
// stored. It is refreshed on entering the screen and on each return to the tabs, because the decal
// page may have changed that value in between.
void TuningHandler::SetDecalColorTab() {
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (kTabs[static_cast<size_t>(tab)].tab != kDecalColorTab) continue;
    if (engine::Button* button = TabButton(tab)) {
      // The key is built from the picker's selected index: index 2 gives the CAR prefix, "2" and
      // the decal suffix.
      const std::string key = std::string(DATA::CAR) + engine::NumberText::FromInt(CarSelection ? CarSelection->selectedIndex() : 0) +
                              std::string(DATA::Option_Decals);
      button->SetInteractable(DATA::GetInt(key) != 0);
    }
  }
}

void TuningHandler::OpenCustomize() {
  if (!CameraSwitch) return;
  // The mode flag is set before the camera call, so the switch already holds the new mode when the
  // move is requested. The other two open and close methods keep the same order.
  CameraSwitch->isCustomizeation = true;
  CameraSwitch->GoToAroundCarPos();
  SetDecalColorTab();
}

void TuningHandler::OpenPlayerCustomize() {
  if (!CameraSwitch) return;
  CameraSwitch->isCustomizeation = true;
  CameraSwitch->GoToPlayerCustomPos();
}

void TuningHandler::CloseCustomize() {
  if (!CameraSwitch) return;
  CameraSwitch->isCustomizeation = false;
  CameraSwitch->GoToGaragePos();
}

void TuningHandler::Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// Opens the page and hides the tab list and the garage button. BackToButtons is left to the
// caller, since interior tabs show it late and the others at once.
void TuningHandler::ShowOnly(engine::GameObject* page) {
  if (page) page->SetActive(true);
  if (CustomizeButtons) CustomizeButtons->SetActive(false);
  Show(BackToGarage, false);
}

// Loads the shop before its page is made visible, so the page opens with the shown car's values.
// Interior tabs take their own branch, with another camera call and a delayed back button.
void TuningHandler::OpenTab(int tab) {
  if (tab < 0 || tab >= kTabCount) return;
  const TuningTab& row = kTabs[static_cast<size_t>(tab)];
  Dravik_CarControllerV3* car = CarSelection ? CarSelection->ShownCar() : nullptr;
  Customizeation_V3* look = car ? car->GetComponent<Customizeation_V3>() : nullptr;
  engine::GameObject* shop = Child(Shops, row.shop);

  if (row.kind == TabKind::Interior) {
    StartCoroutine(ActiveAndDeactiveBackToButtons());
    if (shop) shop->SendMessage("CurrentItemChosed");
    // Remembered for the way back, where it selects the camera return and the delayed garage
    // button.
    interiorView_ = true;
    if (CameraSwitch) CameraSwitch->GoToInteriorCarPos();
    ShowOnly(Page(tab));
    // Returning here matters: the code below would show BackToButtons at once and undo the hold.
    return;
  }
  if (AroundCarCam) {
    switch (row.camera) {
      case TabCamera::Side: AroundCarCam->GoToSideCar(); break;
      case TabCamera::Front: AroundCarCam->GoToFrontCar(); break;
      case TabCamera::Behind: AroundCarCam->GoToBehindCar(); break;
      case TabCamera::SideFront: AroundCarCam->GoToSideFrontCar(); break;
      // Tabs without a view of their own leave the camera where it is.
      case TabCamera::None:
      case TabCamera::Interior: break;
    }
  }
  if (row.extra == TabExtra::Smoke && look && look->Doodza) look->Doodza->Play();
  if (shop) shop->SendMessage("CurrentItemChosed");
  ShowOnly(Page(tab));
  Show(BackToButtons, true);
  // Only the exhaust tab starts the engine; BackToTabs stops it without asking which tab was open.
  if (row.extra == TabExtra::Engine && car) car->StartEngine();
}

void TuningHandler::BackToTabs() {
  Dravik_CarControllerV3* car = CarSelection ? CarSelection->ShownCar() : nullptr;
  Customizeation_V3* look = car ? car->GetComponent<Customizeation_V3>() : nullptr;
  // Re-applies the car's look through the picker's index, which drops previews that were not
  // stored. A non-null look implies that CarSelection is set, so it needs no check of its own.
  if (look) look->UpdateAll(CarSelection->selectedIndex());
  if (car) car->KillEngine();
  SetDecalColorTab();
  if (engine::GameObject* lightBar = Child(Shops, "PolicyLightPurchase"))
    lightBar->SendMessage("DeactiveAllFlaresWhenInGarageBackToCustomization");
  if (look && look->Doodza) look->Doodza->Stop();
  // Must come before DeActiveAllPanels, which resets interiorView_; in the other order the camera
  // would stay inside the car.
  if (interiorView_ && CameraSwitch) CameraSwitch->GoToAroundCarPos();
  DeActiveAllPanels();
}

void TuningHandler::DeActiveAllPanels() {
  // Hides the pages of the whole table, so the open tab does not have to be remembered.
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (engine::GameObject* page = Page(tab)) page->SetActive(false);
  }
  if (CustomizeButtons) CustomizeButtons->SetActive(true);
  Show(BackToButtons, false);
  if (!interiorView_) {
    Show(BackToGarage, true);
  } else {
    // The coroutine hides the tab list again, although it was shown just above, until the hold is
    // over. Clearing the flag afterwards lets the next ordinary tab return without a wait.
    StartCoroutine(ActiveAndDeactiveBackToGarage());
    interiorView_ = false;
  }
}

// Keeps the way back hidden for the hold after an interior tab opens, so the player cannot leave
// the page during that time.
engine::Routine TuningHandler::ActiveAndDeactiveBackToButtons() {
  Show(BackToButtons, false);
  co_await engine::WaitSeconds(kHoldSeconds);
  Show(BackToButtons, true);
}

// Hides both the garage button and the tab list for the hold, so no tab can be opened from the
// list until the wait ends. Both come back together.
engine::Routine TuningHandler::ActiveAndDeactiveBackToGarage() {
  Show(BackToGarage, false);
  if (CustomizeButtons) CustomizeButtons->SetActive(false);
  co_await engine::WaitSeconds(kHoldSeconds);
  Show(BackToGarage, true);
  if (CustomizeButtons) CustomizeButtons->SetActive(true);
}

}  // namespace game

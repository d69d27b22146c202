// The character UI canvas: the on-foot or the driving set goes live by displayType, every
// frame, unless the character sits in another vehicle kind; the drivable-car extras.
#include <gtest/gtest.h>

#include "character/ui/Zelmar_DrivableUiHandler.h"
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Find.h"
#include "engine/ui/EventSystem.h"
#include "game/GameSetup.h"
#include "tests/support/EngineTest.h"
#include "vehicle/registry/Dravik_SceneManager.h"

using namespace engine;
using game::Zelmar_EnterExitCharacterUICanvas;
using Canvas = Zelmar_EnterExitCharacterUICanvas;

namespace {

// A canvas wired by hand with bare objects, enough to see which of them it switches on and off.
class CharacterUiCanvasTest : public EngineTest {
 protected:
  CharacterUiCanvasTest() {
    game::GameSetup::Install(runtime());
    registry_ = game::Dravik_SceneManager::Instance();
    auto* canvasObject = GameObject::Create("CharacterCanvas");
    canvas_ = canvasObject->AddComponent<Canvas>();
    canvas_->SceneManager = registry_;
    canvas_->UisInVehicle = GameObject::Create("DrivingHud");
    canvas_->UisOnFoot = GameObject::Create("OnFootControls");
    canvas_->TpsCamera = GameObject::Create("CamPivot");
    auto* tps = GameObject::Create("TpsCamera");
    // The camera hangs under the pivot, so switching the pivot off takes the on-foot camera with
    // it.
    tps->transform().SetParent(&canvas_->TpsCamera->transform());
    canvas_->TpsCameraMain = tps->AddComponent<Camera>();
    auto* car = GameObject::Create("DravikCamera");
    canvas_->DravikCameraMain = car->AddComponent<Camera>();
    listener_ = car->AddComponent<AudioListener>();
    // Starts off, so that finding it on later proves the canvas did it.
    listener_->SetEnabled(false);
  }
  game::Dravik_SceneManager* registry_ = nullptr;
  Canvas* canvas_ = nullptr;
  AudioListener* listener_ = nullptr;
};

struct Layout {
  const char* name;
  Canvas::DisplayType display;
  // Pointer to one of the canvas's Entered... flags, so that a single loop can set a different
  // flag for each row; null leaves them all clear.
  bool Canvas::*flag;  // a vehicle kind the character sits in, or none
  bool drivingHud, onFoot, tpsRig;
  // True expects the registry's active camera to be DravikCameraMain, false TpsCameraMain.
  bool carCameraMain;
};

TEST_F(CharacterUiCanvasTest, LayoutsFollowTheDisplayTypeUnlessAnotherVehicleKindHoldsTheUi) {
  // In the rows with a flag, the display type asks for the opposite of the expected layout. The
  // motorbike row asks for OnFoot, yet the driving HUD must stay.
  const Layout layouts[] = {
      {"on foot", Canvas::OnFoot, nullptr, false, true, true, false},
      {"in a car", Canvas::InVehicle, nullptr, true, false, false, true},
      {"on the motorbike", Canvas::OnFoot, &Canvas::EnteredMotobike, true, false, false, true},
      {"in the helicopter", Canvas::OnFoot, &Canvas::EnteredChopper, true, false, false, true},
      {"in the tank", Canvas::InVehicle, &Canvas::EnteredTank, false, true, true, false},
      {"on the jetpack", Canvas::InVehicle, &Canvas::EnteredJetpack, false, true, true, false},
      {"in the aircraft", Canvas::InVehicle, &Canvas::EnteredPilot, false, true, true, false},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    // The layout the canvas had before: the opposite one, so that a flag visibly freezes it.
    canvas_->EnteredChopper = canvas_->EnteredTank = canvas_->EnteredJetpack = canvas_->EnteredMotobike =
        canvas_->EnteredPilot = false;
    // For the motorbike row this starts with InVehicle and runs a frame to lay out the driving
    // set. The flags are cleared first, as one left from the row before would freeze this starting
    // layout.
    canvas_->displayType = l.flag != nullptr ? (l.display == Canvas::OnFoot ? Canvas::InVehicle : Canvas::OnFoot) : l.display;
    runtime().RunFrames(1);
    // Flag and display type both change before the next frame, so the canvas never updates with
    // the new type and no flag.
    if (l.flag != nullptr) canvas_->*(l.flag) = true;
    canvas_->displayType = l.display;
    // The layout is applied every frame, so a second frame shows that it also holds.
    runtime().RunFrames(2);
    EXPECT_EQ(canvas_->UisInVehicle->ActiveSelf(), l.drivingHud);
    EXPECT_EQ(canvas_->UisOnFoot->ActiveSelf(), l.onFoot);
    EXPECT_EQ(canvas_->TpsCamera->ActiveSelf(), l.tpsRig);
    EXPECT_EQ(registry_->activeMainCamera.Get(), l.carCameraMain ? canvas_->DravikCameraMain.Get() : canvas_->TpsCameraMain.Get());
  }
  EXPECT_TRUE(listener_->Enabled()) << "the car camera's listener was switched on, and never off";
}

TEST_F(CharacterUiCanvasTest, KeepsItsLayoutAgainstOtherCodeAndAnnouncesItself) {
  int spawned = 0;
  // The registry serves as the subscriber's key for Unsubscribe below. Only announcements of this
  // canvas are counted.
  Canvas::OnZelmarPlayerCanvasSpawned.Subscribe(registry_, [&](Canvas* c) { spawned += c == canvas_; });
  runtime().RunFrames(1);
  // The display type is still the default, whose layout keeps the driving HUD off.
  canvas_->UisInVehicle->SetActive(true);
  runtime().RunFrames(1);
  EXPECT_FALSE(canvas_->UisInVehicle->ActiveSelf()) << "switched back the next frame";
  canvas_->SetEnabled(false);
  canvas_->SetEnabled(true);
  // One announcement in total, over the frames above and the switching off and on together.
  EXPECT_EQ(spawned, 1);
  // The event is static and outlives this test, while the handler refers to the local counter;
  // left subscribed, it would write to a dead variable.
  Canvas::OnZelmarPlayerCanvasSpawned.Unsubscribe(registry_);
}

TEST_F(CharacterUiCanvasTest, TwoCanvasesMakeOneEventSystem) {
  // Joins the canvas from the fixture, so two of them look for an event system in the same scene.
  GameObject::Create("SecondCanvas")->AddComponent<Canvas>();
  runtime().RunFrames(2);
  const std::vector<EventSystem*> systems = FindObjectsOfType<EventSystem>();
  // Must stop the test on failure, since front() on an empty vector is undefined.
  ASSERT_EQ(systems.size(), 1u);
  EXPECT_EQ(systems.front()->gameObject().Name(), "EventSystem");
}

TEST_F(CharacterUiCanvasTest, DrivableExtrasShowOnlyInThePlayersOwnCar) {
  auto* handler = canvas_->gameObject().AddComponent<game::Zelmar_DrivableUiHandler>();
  handler->DrivableUis = {GameObject::Create("Nitro"), GameObject::Create("Siren")};
  // Hiding comes first, so that the second loop proves the extras are switched on and not merely
  // left as created. No frame runs in between: both calls act at once.
  handler->IsDrivableCar();
  for (const auto& ui : handler->DrivableUis) EXPECT_FALSE(ui->ActiveSelf());
  handler->IsDravikCompleteCar();
  for (const auto& ui : handler->DrivableUis) EXPECT_TRUE(ui->ActiveSelf());
}

}  // namespace

// The shell's small UI components over simulated time: frame-rate displays, the start-up
// resolution scaler, the flying vehicles' key bindings, the info panel switch and the
// cut-out image.
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/save/SavedKeys.h"
#include "shell/ui/ControlPanel.h"
#include "shell/ui/CutoutMask.h"
#include "shell/ui/FPSCounter.h"
#include "shell/ui/FPS_GUI.h"
#include "shell/ui/PixelQualityScale.h"
#include "shell/ui/UIGameController.h"
#include "tests/shell/ShellTest.h"

namespace game {
namespace {

TEST_F(ShellTest, FrameRateDisplaysShowTheRateOrPause) {
  // The components are made by hand in the running scene, and the fixed step given to RunSeconds
  // sets the rate they measure: 1/30 s per frame must read as 30.
  auto* counter = engine::GameObject::Create("Counter")->AddComponent<FPSCounter>();
  counter->FPSText = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
  counter->RefreshRate = 0.2f;
  auto* gui = engine::GameObject::Create("Gui")->AddComponent<FPS_GUI>();
  rt().RunSeconds(1.f, 1.f / 30.f);
  EXPECT_EQ(counter->FPSText->text(), "30FPS");
  // The expected colours fit a blend from red to green over 0 to 60: 30 is halfway, giving 0.5 of
  // each, and 90 is held at full green.
  EXPECT_EQ(counter->FPSText->color, (engine::Color{0.5f, 0.5f, 0, 1}));
  EXPECT_EQ(gui->text(), "FPS : 30");
  rt().RunSeconds(0.5f, 1.f / 90.f);
  EXPECT_EQ(counter->FPSText->color, (engine::Color{0, 1, 0, 1})) << "green from 60 up";
  // A time scale of 0.2 is slow but not stopped, so the pause label has to cover slowed time as
  // well as a scale of zero.
  engine::Time::SetTimeScale(0.2f);
  rt().RunSeconds(3.f, 1.f / 30.f);
  EXPECT_EQ(gui->text(), "::PAUSE");
  // The time scale is global to the engine, so it is put back before the test ends.
  engine::Time::SetTimeScale(1);
}

TEST_F(ShellTest, PixelQualityScaleDividesTheFirstRecordedSize) {
  engine::Screen::SetResolution(2400, 1080, true);
  // The second pass stands for a later start, when the screen is already 1200 by 540. Dividing the
  // current size again would give 600 by 270; dividing the recorded 2400 by 1080 gives the same
  // result as before.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    auto* scale = engine::GameObject::Create("Scale")->AddComponent<PixelQualityScale>();
    scale->ResolutionQuality = 2;
    rt().RunFrames(1);
    EXPECT_EQ(engine::Screen::Width(), 1200);
    EXPECT_EQ(engine::Screen::Height(), 540);
    EXPECT_EQ(store().GetInt(PlainKeys::kScreenResolutionWidth), 2400);
    // Destruction is completed by the frame that follows, so the next pass begins without the old
    // scaler.
    engine::Destroy(&scale->gameObject());
    rt().RunFrames(1);
  }
  EXPECT_TRUE(Logged("Resolution: Width: 1200Height: 540"));
}

TEST_F(ShellTest, ControlPanelDeliversTheHeldKeysInTableOrder) {
  auto* panel = engine::GameObject::Create("Controls")->AddComponent<ControlPanel>();
  std::vector<std::vector<PressedKeyCode>> delivered;
  panel->KeyPressed.Subscribe([&](const std::vector<PressedKeyCode>& keys) { delivered.push_back(keys); });
  rt().RunFrames(1);
  auto& input = rt().GetSystem<engine::InputSystem>();
  struct Case {
    std::vector<engine::KeyCode> held;
    std::vector<PressedKeyCode> codes;
  };
  // The keys are pushed as Q then W, yet the forward code is expected before the left turn, so the
  // order does not depend on which key went down first. The empty case requires a delivery even
  // when nothing is held.
  const Case cases[] = {
      {{engine::KeyCode::Q, engine::KeyCode::W}, {PressedKeyCode::ForwardPressed, PressedKeyCode::TurnLeftPressed}},
      {{}, {}},
      {{engine::KeyCode::E, engine::KeyCode::Space},
       {PressedKeyCode::SpeedUpPressed, PressedKeyCode::TurnRightPressed}},
  };
  for (const Case& c : cases) {
    for (engine::KeyCode key : c.held) input.Push(engine::InputEvent::Key(key, true));
    delivered.clear();
    rt().RunFrames(1, 0.02f);
    ASSERT_FALSE(delivered.empty());
    EXPECT_EQ(delivered.back(), c.codes);
    // The release is queued here and handled together with the next case's presses, so no key
    // carries over.
    for (engine::KeyCode key : c.held) input.Push(engine::InputEvent::Key(key, false));
  }
}

TEST_F(ShellTest, InfoPanelShowsAtStartAndHidesTheControlsItCovers) {
  // This one gets no references at all, so its start has to cope with unset fields. The controller
  // created later is the one that runtime() returns.
  auto* first = engine::GameObject::Create("First")->AddComponent<UIGameController>();
  auto* info = engine::GameObject::Create("Info")->AddComponent<UIGameController>();
  info->EngineForceView = engine::GameObject::Create("Force")->AddComponent<engine::Text>();
  info->RestartButton = engine::GameObject::Create("Restart");
  info->InfoButton = engine::GameObject::Create("InfoButton");
  info->InfoPanel = engine::GameObject::Create("Panel");
  rt().RunFrames(1);
  EXPECT_EQ(UIGameController::runtime(), info);
  EXPECT_NE(UIGameController::runtime(), first);
  EXPECT_TRUE(info->InfoPanel->ActiveSelf());
  EXPECT_FALSE(info->RestartButton->ActiveSelf() || info->InfoButton->ActiveSelf() ||
               info->EngineForceView->gameObject().ActiveSelf());
  info->HideInfo();
  EXPECT_FALSE(info->InfoPanel->ActiveSelf());
  EXPECT_TRUE(info->RestartButton->ActiveSelf() && info->EngineForceView->gameObject().ActiveSelf());
}

TEST_F(ShellTest, CutoutMaskDrawsOnlyOutsideItsMask) {
  auto* object = engine::GameObject::Create("Cutout");
  auto* image = object->AddComponent<engine::Image>();
  object->AddComponent<CutoutMask>();
  rt().RunFrames(1);
  ASSERT_TRUE(image->material);
  // Writing the stencil setting into the shared default material would change the other graphics
  // that use it.
  EXPECT_NE(image->material.Get(), engine::Graphic::DefaultMaterial().get()) << "a copy of its own";
  EXPECT_EQ(image->material->GetInt("_StencilComp"), CutoutMask::kStencilNotEqual);
}

}  // namespace
}  // namespace game

// The small on-foot HUD pieces: a message zone, the Tab key hiding a UI root and the saved
// view distance on the on-foot camera.
#include <gtest/gtest.h>

#include "character/hud/HideUI.h"
#include "character/hud/TpsCameraViewSetting.h"
#include "character/hud/UIMenssengerTrigger.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Drives three HUD components through the frame loop, in scenes built by code rather than loaded
// from a map. The tests move bodies, push key events or store a value, run a few frames so that
// physics and the components can react, then read the outcome from the text, the active flag or
// the camera.
class HudPiecesTest : public EngineTest {
 protected:
  HudPiecesTest() { game::GameSetup::Install(runtime()); }
  void Tap(KeyCode key) {
    auto& input = runtime().GetSystem<InputSystem>();
    input.Push(InputEvent::Key(key, true));
    runtime().RunFrames(1);
    // The release is pushed after a frame has run with the key down, so press and release fall in
    // separate frames and a second Tap counts as a new press.
    input.Push(InputEvent::Key(key, false));
    runtime().RunFrames(1);
  }
};

TEST_F(HudPiecesTest, AZoneShowsItsMessageOnlyWhileThePlayerIsInside) {
  auto* panel = GameObject::Create("MenssagesPanel");
  auto* label = GameObject::Create("Text");
  label->transform().SetParent(&panel->transform());
  Text* text = label->AddComponent<Text>();
  auto* zone = GameObject::Create("Zone");
  zone->AddComponent<Rigidbody>();
  zone->AddComponent<BoxCollider>()->isTrigger = true;
  zone->GetComponent<BoxCollider>()->size = {4, 4, 4};
  zone->AddComponent<game::UIMenssengerTrigger>()->TextToShow = "Fuel station ahead";
  runtime().RunFrames(2);
  EXPECT_TRUE(zone->GetComponent<Rigidbody>()->isKinematic) << "the zone itself stays put";

  const auto visitor = [](const char* tag, Vec3 at) {
    auto* v = GameObject::Create(tag);
    v->SetTag(tag);
    v->transform().SetPosition(at);
    v->AddComponent<Rigidbody>()->useGravity = false;
    v->AddComponent<SphereCollider>()->radius = 0.3f;
    return v;
  };
  // This visitor stays at the zone's centre to the end, so the text must clear later although a
  // body is still inside.
  visitor("Untagged", {0, 0, 0});
  runtime().RunFrames(3);
  EXPECT_EQ(text->text(), "") << "someone else changes nothing";
  // The box reaches 2 from its centre and the sphere's radius is 0.3, so they touch up to 2.3
  // along z; 10 is well outside.
  GameObject* player = visitor("Player", {0, 0, 10});
  runtime().RunFrames(3);
  EXPECT_EQ(text->text(), "");
  player->transform().SetPosition({0, 0, 0});
  runtime().RunFrames(3);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(text->text(), "Fuel station ahead");
  player->transform().SetPosition({0, 0, 10});
  runtime().RunFrames(3);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(text->text(), "");
}

TEST_F(HudPiecesTest, TabHidesAndShowsItsTarget) {
  auto* hud = GameObject::Create("All_UI");
  // The component sits on an object of its own, outside the root it hides, so it stays active to
  // hear the second Tab.
  GameObject::Create("HideUI")->AddComponent<game::HideUI>()->target = hud;
  runtime().RunFrames(1);
  Tap(KeyCode::Tab);
  EXPECT_FALSE(hud->ActiveSelf());
  Tap(KeyCode::Tab);
  EXPECT_TRUE(hud->ActiveSelf());
}

TEST_F(HudPiecesTest, TheOnFootCameraSeesAsFarAsSavedUnlessTheSaveIsUnusable) {
  // 0 and 0.01 lie below the near plane of 0.05, so the camera must keep its 700; 150 and 250
  // replace it.
  const std::pair<float, float> cases[] = {{250, 250}, {150, 150}, {0, 700}, {0.01f, 700}};
  for (const auto& [saved, expected] : cases) {
    SCOPED_TRACE(saved);
    game::DATA::SetFloat(game::SavedKeys::kCameraFar, saved);
    auto* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    camera->nearClipPlane = 0.05f;
    camera->farClipPlane = 700;
    object->AddComponent<game::TpsCameraViewSetting>();
    runtime().RunFrames(1);
    EXPECT_FLOAT_EQ(camera->farClipPlane, expected);
  }
}

}  // namespace

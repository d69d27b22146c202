// The on-foot HUD of City_v2 pressed as a player presses it: a cheat button changes the
// character and lights up, and the selfie button swaps the on-foot view and the map's pause
// button for the selfie camera and its screen until it is closed.
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "shell/ui/SwitchColors.h"
#include "tests/character/OnFootTest.h"

using namespace engine;

namespace {

bool Shown(const std::string& path) {
  GameObject* object = GameObject::Find(path);
  return object != nullptr && object->ActiveInHierarchy();
}

}  // namespace

TEST_F(OnFootTest, CheatAndSelfieButtonsWorkInTheMap) {
  ASSERT_TRUE(Enter());
  UiTestDriver ui(runtime());
  const std::string hud = "ThirdPersonPlayer/OnFootCanvas/All_UI";

  ASSERT_TRUE(ui.Tap(hud + "/CheatButtons/BigJumpButton"));
  EXPECT_FLOAT_EQ(player->JumpForce, 10.f);
  EXPECT_EQ(GameObject::Find(hud + "/CheatButtons/BigJumpButton")->GetComponent<Image>()->color,
            game::SwitchColors::kActive);

  ASSERT_TRUE(ui.Tap(hud + "/SelfieButton"));
  EXPECT_TRUE(Shown("ThirdPersonPlayer/Player/SelfieIK/SelfieCamera"));
  EXPECT_TRUE(Shown("ThirdPersonPlayer/OnFootCanvas/SelfieUI"));
  EXPECT_FALSE(Shown(hud));
  EXPECT_FALSE(Shown("ThirdPersonPlayer/CamPivot"));
  EXPECT_FALSE(Shown("MapUI/PauseButton"));

  ASSERT_TRUE(ui.Tap("ThirdPersonPlayer/OnFootCanvas/SelfieUI/CloseButton"));
  EXPECT_FALSE(Shown("ThirdPersonPlayer/OnFootCanvas/SelfieUI"));
  EXPECT_TRUE(Shown(hud));
  EXPECT_TRUE(Shown("ThirdPersonPlayer/CamPivot"));
  EXPECT_TRUE(Shown("MapUI/PauseButton"));
}

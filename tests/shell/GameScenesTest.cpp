/*
 * Starts the game from its real scene files instead of scenes built in code, and checks that the
 * loader ends up in the persistent scene with its panel hidden and its references filled, and that
 * the garage opened with the default bank.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimAssets.h"
#include "engine/assets/DataScenes.h"
#include "engine/audio/AudioAssets.h"
#include "engine/render/RenderAssets.h"
#include "game/ComponentTypes.h"
#include "shell/save/DATA.h"
#include "tests/shell/ShellTest.h"

namespace game {
namespace {

// The game's own "Loading" and "Garage" scene files, as the game starts them.
TEST_F(ShellTest, GameStartsInLoadingAndOpensTheGarageFromItsSceneFiles) {
  // The scene files name components and assets, so the types and loaders are registered before
  // StartIn builds anything.
  RegisterComponentTypes();
  engine::RenderAssets::Register();
  engine::AudioAssets::Register();
  engine::AnimAssets::Register();  // the garage's character
  engine::DataScenes::Install(runtime());
  StartIn("Garage");
  LoadingScript* started = loader();
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(started->gameObject().GetScene(), &runtime().PersistentScene());
  // The checks below dereference these references, so a missing one has to stop the test here.
  ASSERT_TRUE(started->LoadingPanel && started->loadingBar && started->Audio && started->VersionCode);
  EXPECT_FALSE(started->LoadingPanel->ActiveSelf());
  EXPECT_TRUE(started->LoadingPanel->transform().IsChildOf(started->transform().Root()))
      << "the panel is kept with the loader";
  EXPECT_EQ(started->VersionCode->text(), "v " + engine::DeviceBridge::Active().AppVersion());
  EXPECT_NE(Find<GoToCity>(), nullptr);
  EXPECT_EQ(DATA::GetInt("Bank"), 15000);
  EXPECT_FALSE(started->Audio->mute);
}

}  // namespace
}  // namespace game

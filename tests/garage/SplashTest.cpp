/*
 * Registers a splash scene holding the piston controller and a loading scene, then checks that the
 * active scene changes between 3.9 and 4.1 seconds of run time, 0.1 s on either side of the four.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "garage/splash/PistonAnimController.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

TEST_F(EngineTest, SplashHoldsFourSecondsThenOpensTheLoadingScene) {
  runtime().Scenes().RegisterScene("Loading", [](engine::Scene& s) { s.CreateObject("Loader"); });
  runtime().Scenes().RegisterScene("Splash", [](engine::Scene& s) {
    s.CreateObject("Piston")->AddComponent<PistonAnimController>();
  });
  ASSERT_TRUE(runtime().Scenes().LoadScene("Splash"));
  runtime().RunSeconds(3.9f);
  EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Splash");
  runtime().RunSeconds(0.2f);
  EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Loading");
}

}  // namespace
}  // namespace game

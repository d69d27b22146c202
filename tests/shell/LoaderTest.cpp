/*
 * Drives LoadingScript from a running garage through loads that succeed, are refused or fail
 * midway, and checks the bar, the panel, the toasts, the time settings and the active scene.
 * Scenes registered with RegisterScene build by themselves, while a stepped scene reads its
 * progress and result from the fixture each frame, so a test can hold a load open and decide how
 * it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "shell/save/DATA.h"
#include "tests/shell/ShellTest.h"

namespace game {
namespace {

class LoaderTest : public ShellTest {
 protected:
  // The run started in an empty garage.
  void SetUp() override { StartInGarage(); }
  // A scene whose build the test drives: each frame's slice reports `stepProgress`
  // and ends as `stepResult` says.
  void AddSteppedScene(const std::string& name) {
    using engine::SceneManager;
    // Both builders answer nullopt for other names, so the provider speaks for this one scene
    // alone. The step builder captures the fixture, not copies of its values, so a change to
    // stepProgress or stepResult takes effect on the next slice of a load already running.
    runtime().Scenes().AddProvider(
        [name](const std::string& wanted) -> std::optional<SceneManager::Builder> {
          if (wanted != name) return std::nullopt;
          return SceneManager::Builder([](engine::Scene&, std::string&) { return true; });
        },
        [this, name](const std::string& wanted) -> std::optional<SceneManager::StepBuilder> {
          if (wanted != name) return std::nullopt;
          return SceneManager::StepBuilder([this](engine::Scene&, float& progress, std::string& error) {
            progress = stepProgress;
            if (stepResult == SceneManager::StepResult::Failed) error = "broken scene file";
            return stepResult;
          });
        });
  }
  float Bar() { return loader()->loadingBar->value(); }
  bool PanelShown() { return loader()->LoadingPanel->ActiveSelf(); }

  float stepProgress = 0;
  // Running keeps a load open until the test sets Done or Failed. The value stays set, so a later
  // load in the same test starts with it.
  engine::SceneManager::StepResult stepResult = engine::SceneManager::StepResult::Running;
};

TEST_F(LoaderTest, BarIsFullWhenThePlatformReportsNineTenthsAndThePanelGoesWithTheLoad) {
  runtime().Scenes().RegisterScene("City_v2", [](engine::Scene& s) { s.CreateObject("Road"); });
  ASSERT_TRUE(loader()->LoadLevel("City_v2"));
  float fullest = 0;
  while (loader()->IsLoading()) {
    // The bar is sampled before each frame, because the loop ends once the load is over and the
    // panel is gone.
    fullest = std::max(fullest, Bar());
    EXPECT_TRUE(PanelShown());
    runtime().RunFrames(1);
  }
  EXPECT_EQ(ActiveScene(), "City_v2");
  EXPECT_FLOAT_EQ(fullest, 1.f) << "the bar reaches 1 as the scene activates";
  EXPECT_FALSE(PanelShown());
}

TEST_F(LoaderTest, BarShowsPlatformProgressOverNineTenths) {
  AddSteppedScene("Slow");
  ASSERT_TRUE(loader()->LoadLevel("Slow"));
  // For a step of 0.5 the platform reports 0.45, and 0.45 / 0.9 puts the bar back at 0.5.
  for (const float step : {0.25f, 0.5f, 0.8f}) {
    stepProgress = step;
    runtime().RunFrames(2);
    // The platform reports 0.9 × the build's progress; the bar shows it over 0.9.
    EXPECT_NEAR(Bar(), step, 1e-5f) << step;
    EXPECT_TRUE(PanelShown());
  }
  stepProgress = 1;
  stepResult = engine::SceneManager::StepResult::Done;
  runtime().RunFrames(2);
  EXPECT_EQ(ActiveScene(), "Slow");
  EXPECT_FALSE(PanelShown());
}

TEST_F(LoaderTest, LoadWhileLoadingIsIgnored) {
  runtime().Scenes().RegisterScene("City_v2", [](engine::Scene&) {});
  runtime().Scenes().RegisterScene("Airport", [](engine::Scene&) {});
  ASSERT_TRUE(loader()->LoadLevel("City_v2"));
  runtime().RunFrames(3);
  // The first load must still be under way after three frames, or this call would be accepted.
  EXPECT_FALSE(loader()->LoadLevel("Airport"));
  EXPECT_TRUE(Logged("'Airport' ignored while 'City_v2' is loading"));
  RunUntilScene("City_v2");
  // The extra frames give a load that was queued instead of dropped time to replace the city.
  runtime().RunFrames(15);
  EXPECT_EQ(ActiveScene(), "City_v2");
}

TEST_F(LoaderTest, SceneThatDoesNotExistIsRefusedWithAToast) {
  // An accepted load sets the time scale to 1, so 0.3 still standing afterwards shows that the
  // refusal came before any reset.
  engine::Time::SetTimeScale(0.3f);
  EXPECT_FALSE(loader()->LoadLevel("Nowhere"));
  runtime().RunFrames(2);
  EXPECT_EQ(ActiveScene(), "Garage");
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(toasts, std::vector<std::string>{"Could not load Nowhere"});
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.3f) << "a refused load changes nothing";
  engine::Time::SetTimeScale(1.f);
}

TEST_F(LoaderTest, LoadThatFailsMidwayHidesThePanelAndKeepsTheScene) {
  AddSteppedScene("Broken");
  std::vector<std::string> failed;
  loader()->loadFailed.Subscribe([&](const std::string& name) { failed.push_back(name); });
  stepProgress = 0.5f;
  ASSERT_TRUE(loader()->LoadLevel("Broken"));
  runtime().RunFrames(3);
  EXPECT_TRUE(PanelShown());
  // The load was accepted and had reached one half, so this failure arrives after LoadLevel has
  // already returned true.
  stepResult = engine::SceneManager::StepResult::Failed;
  runtime().RunFrames(2);
  EXPECT_FALSE(loader()->IsLoading());
  EXPECT_EQ(ActiveScene(), "Garage");
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(toasts, std::vector<std::string>{"Could not load Broken"});
  // The failure is reported in three ways: a toast for the player, loadFailed with the scene name
  // for other code, and the builder's own error text in the log.
  EXPECT_EQ(failed, std::vector<std::string>{"Broken"});
  EXPECT_TRUE(Logged("broken scene file"));
}

TEST_F(LoaderTest, LoadResetsTimeAndSetsParticlesForTheScene) {
  runtime().Scenes().RegisterScene("City_v2", [](engine::Scene&) {});
  struct Case {
    bool particleSetting;
    const char* scene;
    bool particlesOff;
  };
  // Particles are switched off only when the setting is off and the scene is not the garage.
  for (const Case& c : {Case{false, "City_v2", true}, {false, "Garage", false}, {true, "City_v2", false},
                        {true, "Garage", false}}) {
    SCOPED_TRACE(c.scene);
    DATA::SetBool("ParticleEffects", c.particleSetting);
    engine::Time::SetTimeScale(0.3f);
    engine::Time::SetFixedDeltaTime(0.006f);
    ASSERT_TRUE(loader()->LoadLevel(c.scene));
    // No frame has run since LoadLevel, so the time values and the particle flag are set by the
    // call itself, not when the scene activates.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(Dravik_Settings::Instance()->dontUseAnyParticleEffects, c.particlesOff);
    // The load has to end before the next case, as a loader that is still loading refuses another.
    RunUntilScene(c.scene);
  }
}

TEST_F(LoaderTest, BundleNamesAreThoseHoldingTheBundleExtension) {
  // The extension counts anywhere in the name, so "a.orbisk.b" is a bundle, while "orbisk" without
  // its dot is not.
  for (const char* name : {"chalosmap.orbisk", "x.orbisk", "a.orbisk.b"}) EXPECT_TRUE(LoadingScript::IsBundleName(name));
  for (const char* name : {"City_v2", "orbisk", "chalosmap.orb", ""}) EXPECT_FALSE(LoadingScript::IsBundleName(name));
}

TEST_F(LoaderTest, CityIsReachedFromTheGarageAndAFailedCityKeepsTheGarageUsable) {
  GoToCity* garage = Find<GoToCity>();
  engine::GameObject* ui = garage->GarageUI.Get();
  // City_v2 has no provider yet, so this load is refused at once; the later ones are accepted and
  // hide the garage UI first.
  garage->LoadCity();
  EXPECT_TRUE(ui->ActiveSelf()) << "no city scene: nothing is hidden";
  EXPECT_EQ(toasts, std::vector<std::string>{"Could not load City_v2"});

  AddSteppedScene("City_v2");
  garage->LoadCity();
  EXPECT_FALSE(ui->ActiveSelf());
  stepResult = engine::SceneManager::StepResult::Failed;
  runtime().RunFrames(2);
  EXPECT_TRUE(ui->ActiveSelf());
  EXPECT_EQ(ActiveScene(), "Garage");

  // The third try succeeds, which shows that the failed load left the loader ready for another.
  stepResult = engine::SceneManager::StepResult::Done;
  garage->LoadCity();
  RunUntilScene("City_v2");
}

}  // namespace
}  // namespace game

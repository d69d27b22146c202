/*
 * Exercises two developer features of the garage scene: a long press that opens debug panels, and
 * loading a map by its typed name. The tests drive the scene's own components, let game time run,
 * and judge the outcome by the toasts shown, the panels in the scene and the state of the loader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/shell/ShellTest.h"

namespace game {
namespace {

class DeveloperModeTest : public ShellTest {
 protected:
  void SetUp() override { StartInGarage(); }
  int Panels() {
    int panels = 0;
    for (const auto& o : runtime().ActiveScene().Objects()) panels += o->Name() == "DebugPanel(Clone)" ? 1 : 0;
    return panels;
  }
  // Time passes only between press and release; the extra frame afterwards lets the release take
  // effect before the checks.
  void Hold(float seconds) {
    engine::PointerEventData press;
    auto* hold = Find<SActiveDeveloperMode>();
    hold->OnPointerDown(press);
    runtime().RunSeconds(seconds);
    hold->OnPointerUp(press);
    runtime().RunFrames(1);
  }
};

TEST_F(DeveloperModeTest, HoldingMoreThanFiveSecondsActivatesOncePerFiveSeconds) {
  struct Case {
    float seconds;
    int activations;
  };
  // Panels stay open from case to case, so the expected total runs 0, 1, 1, 3, while the toasts
  // are cleared each time.
  int panels = 0;
  for (const Case& c : {Case{4.9f, 0}, {5.1f, 1}, {4.9f, 0}, {10.2f, 2}}) {
    SCOPED_TRACE(c.seconds);
    toasts.clear();
    Hold(c.seconds);
    panels += c.activations;
    EXPECT_EQ(Panels(), panels);
    EXPECT_EQ(toasts, std::vector<std::string>(static_cast<size_t>(c.activations), "DEVELOPER MODE ACTIVED !"));
    EXPECT_EQ(Find<SActiveDeveloperMode>()->Timee(), 0.f) << "letting go starts afresh";
  }
  EXPECT_TRUE(Find<SDeveloperMode>()->IsActive);
}

TEST_F(DeveloperModeTest, OnlyPlainNamesOfFilesInMapsAreLoaded) {
  std::filesystem::create_directories(dataDir() / "Maps");
  std::ofstream(dataDir() / "Maps" / "dev-map_2.orbisk") << "not a real bundle";
  // This file exists just above Maps, so "../secret" would lead to it; the refusal has to come
  // from the name check.
  std::ofstream(dataDir() / "secret.orbisk") << "outside Maps";
  auto* dev = Find<SDeveloperMode>();
  struct Case {
    std::string typed;
    const char* toast;
  };
  const Case cases[] = {
      {"../secret", "Map names use only letters, digits, _ and -"},
      {"/etc/passwd", "Map names use only letters, digits, _ and -"},
      {"Maps\\x", "Map names use only letters, digits, _ and -"},
      {"two words", "Map names use only letters, digits, _ and -"},
      {"", "Map names use only letters, digits, _ and -"},
      {std::string(65, 'a'), "Map names use only letters, digits, _ and -"},
      {"absent", "No map absent in Maps/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    toasts.clear();
    dev->Fieldd->SetText(c.typed);
    dev->LoadMapFromStorage();
    EXPECT_FALSE(loader()->IsLoading());
    EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
  }
  // 64 characters is the longest name accepted; the case with 65 above is refused.
  EXPECT_TRUE(SDeveloperMode::IsAcceptableMapName(std::string(64, 'a')));
  // An acceptable name reaches the loader as a bundle name; this file is no bundle.
  toasts.clear();
  dev->Fieldd->SetText("dev-map_2");
  dev->LoadMapFromStorage();
  EXPECT_TRUE(loader()->IsLoading());
  // Loading begins at once, then fails within these frames and leaves the garage active.
  runtime().RunFrames(3);
  EXPECT_FALSE(loader()->IsLoading());
  EXPECT_EQ(ActiveScene(), "Garage");
  EXPECT_EQ(toasts, std::vector<std::string>{"Could not load dev-map_2.orbisk"});
}

}  // namespace
}  // namespace game

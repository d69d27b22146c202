/*
 * Writes map bundles as zip files into the Maps folder and loads them through the loader: a good
 * one is played and restarted from its pause menu, and bad or missing ones must leave the garage
 * active with a toast. The JSON scene inside a bundle is built by the registered component types,
 * which is how its StopGame component comes to exist.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <map>

#include "engine/assets/DataScenes.h"
#include "engine/assets/MapBundle.h"
#include "game/ComponentTypes.h"
#include "shell/flow/StopGame.h"
#include "tests/shell/ShellTest.h"

namespace game {
namespace {

// The bundle map "chalosmap": its pause menu knows it comes from a bundle.
const char* kChalosScene = R"({ "objects": [
  { "name": "Menu", "components": [ { "type": "StopGame", "fields": { "IsMapAssetBundle": true } } ] },
  { "name": "Road" } ] })";

class MapBundleFlowTest : public ShellTest {
 protected:
  // The types must be registered before a bundle loads, since its JSON names StopGame by type.
  void SetUp() override {
    RegisterComponentTypes();
    engine::DataScenes::Install(runtime());
    StartInGarage();
  }
  void WriteBundle(const std::string& file, const std::map<std::string, std::string>& entries) {
    const auto path = dataDir() / "Maps" / file;
    std::filesystem::create_directories(path.parent_path());
    int error = 0;
    // ZIP_TRUNCATE drops an older archive of the same name, so the bundle holds just the given
    // entries.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, data] : entries) {
      // With a last argument of 0 libzip neither copies nor frees the buffer, so the entry data
      // must live until zip_close reads it; the caller's map does.
      zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
      ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    // The archive is written to disk only here, so a load before this call would not find it.
    ASSERT_EQ(zip_close(archive), 0);
  }
};

TEST_F(MapBundleFlowTest, BundleMapLoadsFromMapsAndRestartsFromItsFile) {
  // The scene entry carries the bundle's own name: chalosmap.orbisk holds scenes/chalosmap.json.
  WriteBundle("chalosmap.orbisk", {{"scenes/chalosmap.json", kChalosScene}});
  ASSERT_TRUE(loader()->LoadLevel("chalosmap.orbisk"));
  EXPECT_TRUE(loader()->LoadingPanel->ActiveSelf());
  RunUntilScene("chalosmap");
  EXPECT_FALSE(loader()->LoadingPanel->ActiveSelf());
  const auto first = loader()->loadedMapBundle();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "chalosmap");
  EXPECT_FALSE(first->HasFiles()) << "the file data is released once the map is built";
  EXPECT_TRUE(loader()->Audio->mute);

  StopGame* menu = Find<StopGame>();
  ASSERT_NE(menu, nullptr);
  // The menu answers with the file name, extension included, because IsMapAssetBundle is set; the
  // scene name alone would not be taken for a bundle.
  EXPECT_EQ(menu->RestartName(), "chalosmap.orbisk");
  menu->LoadCity();
  EXPECT_TRUE(loader()->IsLoading());
  RunUntilScene("chalosmap");
  EXPECT_NE(loader()->loadedMapBundle(), first) << "the restart read the file again";
  EXPECT_NE(Find<StopGame>(), nullptr);
  EXPECT_TRUE(toasts.empty());
}

TEST_F(MapBundleFlowTest, BadBundleLeavesTheGarageWithAToast) {
  struct Case {
    const char* file;
    std::map<std::string, std::string> entries;
  };
  // The first has no scene of its own name, the second gives a number as an object name, and the
  // third has an entry that climbs out with "..".
  const Case cases[] = {
      {"empty.orbisk", {{"scenes/other.json", kChalosScene}}},
      {"broken.orbisk", {{"scenes/broken.json", "{ \"objects\": [ { \"name\": 5 } ] }"}}},
      {"escape.orbisk", {{"../scenes/escape.json", kChalosScene}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    toasts.clear();
    WriteBundle(c.file, c.entries);
    ASSERT_TRUE(loader()->LoadLevel(c.file));
    // The frame limit turns a load that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < kSceneLoadFrames && loader()->IsLoading(); ++frame) runtime().RunFrames(1);
    EXPECT_EQ(ActiveScene(), "Garage");
    EXPECT_FALSE(loader()->LoadingPanel->ActiveSelf());
    EXPECT_EQ(toasts, std::vector<std::string>{std::string("Could not load ") + c.file});
  }
  toasts.clear();
  // With no such file the call itself returns false, unlike the bad bundles above, whose loads
  // start and then fail.
  EXPECT_FALSE(loader()->LoadLevel("missing.orbisk"));
  EXPECT_FALSE(loader()->LoadLevel("../missing.orbisk"));
  EXPECT_EQ(toasts.size(), 2u);
}

}  // namespace
}  // namespace game

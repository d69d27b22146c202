/*
 * Checks when a running engine saves its preferences. Tests write through the runtime's own store,
 * trigger one event (a frame, a pause, a new scene or a quit) and then read the file through a
 * second store, which sees only committed data. The last test builds its own Runtime on an
 * unusable folder and expects a toast and a game that still runs.
 */
#include "engine/platform/PreferenceSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DesktopDeviceBridge.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class PreferenceSystemTest : public EngineTest {
 protected:
  PreferenceStore& Store() { return runtime().GetSystem<PreferenceSystem>().Store(); }
  // What a second reader of the file sees: only what was committed.
  int OnDisk(const char* key) const { return PreferenceStore(dataDir() / "preferences.db").GetInt(key, -1); }
};

TEST_F(PreferenceSystemTest, StoreLivesInTheRuntimeDataFolder) {
  EXPECT_EQ(Store().File(), dataDir() / "preferences.db");
}

TEST_F(PreferenceSystemTest, WritesReachTheFileAtTheEndOfTheFrame) {
  Store().SetInt("Bank", 15000);
  EXPECT_EQ(Store().GetInt("Bank"), 15000);
  // -1 is the fallback in OnDisk(), so it means that the key is not in the file yet.
  EXPECT_EQ(OnDisk("Bank"), -1);
  runtime().RunFrames(1);
  EXPECT_EQ(OnDisk("Bank"), 15000);
  EXPECT_FALSE(Store().HasPendingChanges());
}

TEST_F(PreferenceSystemTest, PauseSceneChangeAndQuitCommit) {
  Store().SetInt("paused", 1);
  // No frame runs anywhere in this test, so each value can reach the file only through the event
  // itself.
  runtime().SetPaused(true);
  EXPECT_EQ(OnDisk("paused"), 1);

  Store().SetInt("changed", 2);
  runtime().Scenes().NewScene("Garage");
  EXPECT_EQ(OnDisk("changed"), 2);

  Store().SetInt("quit", 3);
  runtime().RequestQuit();
  EXPECT_EQ(OnDisk("quit"), 3);
}

TEST_F(PreferenceSystemTest, DeviceQuitEndsTheRunAndCommits) {
  DesktopDeviceBridge bridge;
  Store().SetInt("Bank", 500);
  bridge.RequestQuit();
  EXPECT_TRUE(runtime().QuitRequested());
  EXPECT_EQ(OnDisk("Bank"), 500);
}

// A data folder whose path cannot even be checked: the game still starts, and says so.
TEST(PreferenceSystemStart, AStoreThatCannotBeSavedStartsTheGameWithAToast) {
  const auto folder = std::filesystem::temp_directory_path() / ("openroad-loop-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // The links a and b point at each other, so resolving the path fails with an error instead of
  // reporting a missing folder.
  std::filesystem::create_directory_symlink(folder / "b", folder / "a");
  std::filesystem::create_directory_symlink(folder / "a", folder / "b");
  auto bridge = std::make_shared<DesktopDeviceBridge>();
  {
    Runtime runtime(RuntimeOptions{true, (folder / "a").string()});
    // The bridge has to be active before the store is fetched below, as the toast is looked for on
    // this bridge.
    DeviceBridge::SetActive(bridge);
    PreferenceStore& store = runtime.GetSystem<PreferenceSystem>().Store();
    ASSERT_TRUE(bridge->CurrentToast().has_value());
    EXPECT_NE(bridge->CurrentToast()->text.find("cannot be saved"), std::string::npos) << bridge->CurrentToast()->text;
    store.SetInt("Bank", 100);
    runtime.RunFrames(3);
    EXPECT_EQ(store.GetInt("Bank"), 100);
  }
  // The runtime is gone by now, and remove_all deletes links without following them, so the loop
  // does no harm.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine

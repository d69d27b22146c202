/*
 * Starts the game on an empty store and checks the defaults it writes, then starts a second
 * runtime on the same data folder and checks which values survive. The garage callback captures
 * the bank as the garage sees it, which proves that the defaults come first. A separate test
 * drives the loader's volume with values outside 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/shell/ShellTest.h"

namespace game {
namespace {

using FirstRunTest = ShellTest;

TEST_F(FirstRunTest, FirstStartWritesTheDefaultsBeforeTheGarageStartsAndTheSecondWritesNone) {
  // No default is -1, so the check on 15000 also fails if the garage callback never runs.
  int bankSeenByGarage = -1;
  AddLoadingScene();
  AddGarage([&] { bankSeenByGarage = DATA::GetInt("Bank"); });
  engine::Screen::SetResolution(1920, 1080, true);
  StartIn("Garage");

  EXPECT_EQ(bankSeenByGarage, 15000);
  EXPECT_TRUE(DATA::GetBool("FirstInit"));
  for (int car = 0; car < 6; ++car) EXPECT_TRUE(DATA::GetBool("CAR_" + std::to_string(car))) << car;
  EXPECT_FALSE(DATA::Exist("CAR_6"));
  struct IntCase {
    const char* key;
    int value;
  };
  for (const IntCase& c : {IntCase{"Graphic", 5}, {"ScreenReso", 4}, {"ControlWith", 2}, {"Gear", 2}, {"Pedal", 2},
                           {"TrafficMuch", 5}, {"TrafficState", 1}, {"TrafficDis", 100}, {"RaceMode", 1},
                           {"Player_Jacket", 3}, {"Player_Pant", 2}, {"Player_Shoe", 1}}) {
    EXPECT_EQ(DATA::GetInt(c.key), c.value) << c.key;
  }
  struct FloatCase {
    const char* key;
    float value;
  };
  for (const FloatCase& c : {FloatCase{"CameraFar", 500.f}, {"MenuVol", 1.f}, {"EffectVol", 1.f}, {"MusicVol", 0.5f},
                             {"Sensor", 2.f}, {"PenoCharge", 1.f}, {"NosCharge", 1.f}}) {
    // These floats are all exact in binary, so plain equality holds without a tolerance.
    EXPECT_EQ(DATA::GetFloat(c.key), c.value) << c.key;
  }
  EXPECT_TRUE(DATA::GetBool("ParticleEffects"));
  // Exist tells a stored false from a key that was never written.
  EXPECT_TRUE(DATA::Exist("SkidMark"));
  EXPECT_FALSE(DATA::GetBool("SkidMark"));
  EXPECT_FALSE(DATA::Exist("CAR_Selected"));
  EXPECT_EQ(DATA::GetString("ChatUserId"), "ABC123ABC");
  EXPECT_EQ(store().GetInt("ScreenFirstRun"), 1);
  EXPECT_EQ(store().GetInt("OriginalX"), 1920);
  EXPECT_EQ(store().GetInt("OriginalY"), 1080);

  LoadingScript* firstLoader = loader();
  ASSERT_NE(firstLoader, nullptr);
  // The loader lives in the persistent scene, so it outlasts the change to the garage.
  EXPECT_EQ(firstLoader->gameObject().GetScene(), &runtime().PersistentScene());
  EXPECT_EQ(firstLoader->VersionCode->text(), "v " + engine::DeviceBridge::Active().AppVersion());
  EXPECT_FALSE(firstLoader->LoadingPanel->ActiveSelf());
  EXPECT_FLOAT_EQ(firstLoader->Audio->volume(), 1.f);

  // The player spends money and lowers the resolution; the next start keeps both.
  DATA::SetInt("Bank", 700);
  DATA::SetFloat("MenuVol", 0.25f);
  // Unlike the bank, this value must not survive: the second start sets the id again.
  DATA::SetString("ChatUserId", "stale");
  // If the second start saved the original resolution again, OriginalX would read 960 instead of
  // 1920.
  engine::Screen::SetResolution(960, 540, true);
  runtime().RunFrames(1);
  {
    engine::RuntimeOptions options;
    options.dataDir = dataDir().string();
    // The second runtime shares the data folder with the first and is destroyed at the end of this
    // block.
    engine::Runtime secondRun(options);
    AddLoadingScene();
    AddGarage();
    StartIn("Garage");
    EXPECT_EQ(DATA::GetInt("Bank"), 700);
    EXPECT_EQ(DATA::GetString("ChatUserId"), "ABC123ABC");
    EXPECT_EQ(store().GetInt("OriginalX"), 1920);
    EXPECT_EQ(store().GetInt("OriginalY"), 1080);
    EXPECT_FLOAT_EQ(loader()->Audio->volume(), 0.25f);
  }
  engine::Screen::SetResolution(1280, 720, false);
}

TEST_F(FirstRunTest, MenuVolumeIsHeldWithinRange) {
  AddLoadingScene();
  AddGarage();
  StartIn("Garage");
  // 1.7 is held at 1, -0.5 at 0, and 0.4 passes through unchanged.
  for (const float saved : {1.7f, -0.5f, 0.4f}) {
    DATA::SetFloat("MenuVol", saved);
    loader()->UpdateVol();
    EXPECT_FLOAT_EQ(loader()->Audio->volume(), std::clamp(saved, 0.f, 1.f)) << saved;
  }
}

}  // namespace
}  // namespace game

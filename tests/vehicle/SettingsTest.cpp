/*
 * Compares the shipped vehicle settings with those of a default-built object and checks what
 * happens when the resource cannot be loaded. Both objects are written to JSON through their own
 * field visitor, so the comparison needs no list of fields, just the exceptions. The failure tests
 * point the data roots at a folder without the resource, then drop the shared instance so that the
 * next Instance call has to load again. The fixture puts the environment back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/audio/AudioAssets.h"
#include "engine/core/JsonFields.h"
#include "engine/render/RenderAssets.h"
#include "game/ComponentTypes.h"
#include "tests/vehicle/VehicleTest.h"

namespace {

using game::Dravik_Settings;

// Writes references and assets as their presence only: the defaults have none.
class PresenceCodec final : public engine::ReferenceCodec {
 public:
  // Any non-null target becomes the same word, so two objects compare equal when both have a
  // reference, whichever it is.
  nlohmann::json EncodeReference(engine::Object* target) override { return target ? nlohmann::json("set") : nlohmann::json(); }
  engine::Object* DecodeReference(const nlohmann::json&, std::string&) override { return nullptr; }
  nlohmann::json EncodeAsset(const std::shared_ptr<engine::Asset>& asset) override {
    return asset ? nlohmann::json("set") : nlohmann::json();
  }
  std::shared_ptr<engine::Asset> DecodeAsset(const nlohmann::json&, const std::type_info&, std::string&) override {
    return nullptr;
  }
};

nlohmann::json Saved(Dravik_Settings& settings) {
  nlohmann::json out = nlohmann::json::object();
  PresenceCodec codec;
  engine::JsonSaveVisitor visitor(out, codec);
  // The visitor writes into `out` while Fields runs, so a field added there joins the comparison
  // without a change here.
  settings.Fields(visitor);
  return out;
}

class SettingsTest : public VehicleTest {
 protected:
  // The shipped resource names clips, a spark template and the skid-mark manager.
  SettingsTest() {
    game::RegisterComponentTypes();
    engine::AudioAssets::Register();
    engine::RenderAssets::Register();
  }
  // Points the data roots at `folder` for one test.
  void DataRoots(const std::string& folder) {
    for (const char* name : {"GAME_ASSETS", "GAME_GENERATED"}) {
      const char* old = std::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to an empty text, and the value
      // is copied before setenv can invalidate the pointer from getenv.
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      setenv(name, folder.c_str(), 1);
    }
  }
  // The environment belongs to the whole process, so a root left changed would reach the tests
  // that run next.
  ~SettingsTest() override { RestoreRoots(); }
  void RestoreRoots() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    // Clearing makes a second call harmless: a test may restore early and the destructor still
    // runs.
    saved_.clear();
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SettingsTest, TheShippedResourceHoldsEveryDefaultAndTheGamesSharedEffects) {
  Dravik_Settings::SetInstance(nullptr);
  Dravik_Settings* loaded = Dravik_Settings::Instance();
  ASSERT_NE(loaded, nullptr);
  Dravik_Settings defaults;
  nlohmann::json shipped = Saved(*loaded), built = Saved(defaults);
  // The clips, sparks and skid marks are the game's content; the car lights light the road per pixel.
  for (const char* key : {"contactParticles", "reversingClip", "windClip", "brakeClip", "indicatorClip", "NOSClip",
                          "turboClip", "blowoutClip", "skidmarksManager"}) {
    // Indexing a missing key yields null, which differs from "set", so an absent field fails too.
    // Erasing the key on both sides leaves the final comparison to the remaining fields.
    EXPECT_EQ(shipped[key], "set") << key;
    shipped.erase(key);
    built.erase(key);
  }
  for (const char* key : {"gearShiftingClips", "crashClips", "exhaustFlameClips"}) {
    EXPECT_FALSE(shipped[key].empty()) << key;
    shipped.erase(key);
    built.erase(key);
  }
  EXPECT_FALSE(loaded->useLightsAsVertexLights);
  shipped.erase("useLightsAsVertexLights");
  built.erase("useLightsAsVertexLights");
  EXPECT_EQ(shipped, built);
  EXPECT_EQ(Dravik_Settings::Instance(), loaded);  // loaded once, then shared
}

TEST_F(SettingsTest, WithoutTheResourceCarsRefuseToRunWithOneClearError) {
  DataRoots(dataDir().string());
  Dravik_Settings::SetInstance(nullptr);
  EXPECT_EQ(Dravik_Settings::Instance(), nullptr);
  EXPECT_TRUE(Logged("Vehicle settings \"Dravik Assets/Dravik_Settings\" could not be loaded"));
  FlatMap();
  game::Dravik_CarControllerV3* car = Spawn(*CarTemplate());
  Frames(3);
  EXPECT_FALSE(car->Enabled());
  EXPECT_TRUE(Logged("TestCar(Clone) needs the vehicle settings and is disabled"));
  // One attempt, one report: cars created later do not retry the missing file.
  int reports = 0;
  // Each matching line adds 1. Instance was asked above and the car needs the settings again, yet
  // the count must stay 1.
  for (const auto& line : logLines()) reports += line.find("could not be loaded") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(SettingsTest, TheNextRunTriesTheResourceAgain) {
  DataRoots(dataDir().string());
  Dravik_Settings::SetInstance(nullptr);
  EXPECT_EQ(Dravik_Settings::Instance(), nullptr);
  RestoreRoots();
  engine::RuntimeOptions options;
  options.dataDir = dataDir().string();
  // Restoring the roots is not enough, as a failed load is remembered; starting another runtime is
  // what allows a new attempt. SetInstance is deliberately not called here.
  engine::Runtime nextRun(options);
  EXPECT_NE(Dravik_Settings::Instance(), nullptr);
}

}  // namespace

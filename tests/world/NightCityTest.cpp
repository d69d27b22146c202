// Day and night chosen in the garage: night puts the city under the night sky with the sun
// down and the trees on their night shader; the day's look comes back with the garage, and
// the day city keeps its sun.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/support/SceneLoadWait.h"
#include "tests/world/CityRun.h"
#include "world/time/LightmapHandler.h"

namespace {

class NightCityTest : public CityRun {
 protected:
  // From the garage's button of that name to the city with its car.
  bool FromGarage(const std::string& button) {
    if (!runtime().Scenes().LoadScene("Loading")) return false;
    if (!RunUntilSceneActive(runtime(), "Garage", kFrame)) return false;
    Run(2);
    Tap("GarageUI/DownPanel/" + button);
    // The garage has a car of its own: the city's is the one that counts.
    if (!RunUntilSceneActive(runtime(), "City_v2", kFrame)) return false;
    for (int i = 0; i < 120 && Car() == nullptr; ++i) Run(kFrame);
    Run(1);
    return Car() != nullptr;
  }
  static std::string TreeShader() {
    return engine::Resources::Load<engine::Material>("Materials/Map/TreeLeaves")->Shader();
  }
};

TEST_F(NightCityTest, NightFromTheGarageDarkensTheCityUntilTheGarageAgain) {
  const engine::Color dayAmbient = engine::RenderSettings::Current().ambientLight;
  ASSERT_TRUE(FromGarage("NightButton"));
  EXPECT_TRUE(game::DATA::GetBool(game::SavedKeys::kIsNight));
  EXPECT_FALSE(Shown("Sun"));
  EXPECT_LT(engine::RenderSettings::Current().ambientLight.r, dayAmbient.r * 0.5f);
  EXPECT_LT(engine::RenderSettings::Current().skyTopColor.b, 0.2f);
  EXPECT_EQ(TreeShader(), game::LightmapHandler::kNightTreeShader);

  ASSERT_TRUE(runtime().Scenes().LoadScene("Garage"));
  Run(1);
  ASSERT_EQ(runtime().Scenes().ActiveSceneName(), "Garage");
  EXPECT_EQ(engine::RenderSettings::Current().ambientLight, dayAmbient);
}

TEST_F(NightCityTest, DayFromTheGarageKeepsTheSun) {
  ASSERT_TRUE(FromGarage("DayButton"));
  EXPECT_FALSE(game::DATA::GetBool(game::SavedKeys::kIsNight));
  EXPECT_TRUE(Shown("Sun"));
  EXPECT_EQ(TreeShader(), game::LightmapHandler::kDayTreeShader);
}

}  // namespace

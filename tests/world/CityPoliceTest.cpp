// The police chase on the city map as the player gets it: kills reported the way the
// city's people and cars report them light the stars on screen and bring the police of
// the level's table around the player; at night their cars come with the lamps on.
#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/world/CityRun.h"
#include "world/police/Npc_PoliceMan.h"
#include "world/police/PoliceCarAIV3.h"
#include "world/police/PoliceChaseV3.h"

namespace {

class CityPoliceTest : public CityRun {
 protected:
  static int LitStars() {
    int lit = 0;
    for (int i = 1; i <= 5; ++i) {
      const auto* star = At("WantedUI/Stars/Star" + std::to_string(i))->GetComponent<engine::Image>();
      lit += star->color.r > 0.5f ? 1 : 0;
    }
    return lit;
  }
  // Police cars with their night lamps on, and all police cars.
  static std::pair<int, int> CarsLit() {
    int lit = 0, all = 0;
    for (const game::PoliceCarAIV3* car : engine::FindObjectsOfType<game::PoliceCarAIV3>()) {
      ++all;
      lit += car->NightLights && car->NightLights->ActiveInHierarchy() ? 1 : 0;
    }
    return {lit, all};
  }
};

TEST_F(CityPoliceTest, KillsBringPatrolsThenPoliceCarsAndCalmTakesAStar) {
  ASSERT_TRUE(Enter());
  game::PoliceChaseV3* chase = game::PoliceChaseV3::Find();
  ASSERT_NE(chase, nullptr);
  EXPECT_EQ(LitStars(), 0);
  EXPECT_TRUE(engine::FindObjectsOfType<game::Npc_PoliceMan>().empty());
  for (int i = 0; i < 6; ++i) chase->KillPeopoleCalled();
  Run(1);
  EXPECT_EQ(chase->CurrentWantedLevel(), 1);
  EXPECT_EQ(LitStars(), 1);
  EXPECT_EQ(engine::FindObjectsOfType<game::Npc_PoliceMan>().size(), 3u);
  for (int i = 0; i < 20; ++i) chase->KillPeopoleCalled();
  Run(1);
  EXPECT_EQ(chase->CurrentWantedLevel(), 5);
  EXPECT_EQ(LitStars(), 5);
  EXPECT_GE(engine::FindObjectsOfType<game::PoliceCarAIV3>().size(), 9u);
  EXPECT_EQ(CarsLit().first, 0) << "no lamps by day";
  Run(60);
  EXPECT_EQ(chase->CurrentWantedLevel(), 4);
  EXPECT_EQ(LitStars(), 4);
}

TEST_F(CityPoliceTest, AtNightThePoliceCarsComeWithTheirLampsOn) {
  game::DATA::SetBool(game::SavedKeys::kIsNight, true);
  ASSERT_TRUE(Enter());
  game::PoliceChaseV3* chase = game::PoliceChaseV3::Find();
  ASSERT_NE(chase, nullptr);
  for (int i = 0; i < 16; ++i) chase->KillPeopoleCalled();
  Run(1);
  const auto [lit, all] = CarsLit();
  EXPECT_GE(all, 3);
  EXPECT_EQ(lit, all);
}

}  // namespace

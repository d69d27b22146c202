// The police chase on the city map as the player gets it: kills reported the way the
// city's people and cars report them light the stars on screen and bring the police of
// the level's table around the player.
#include "engine/ui/Image.h"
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
  Run(60);
  EXPECT_EQ(chase->CurrentWantedLevel(), 4);
  EXPECT_EQ(LitStars(), 4);
}

}  // namespace

// The wanted level over kills and calm, the police it brings around the player and sends
// away, and the player's setting that switches it off.
#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceSystem.h"
#include "shell/save/SavedKeys.h"
#include "tests/world/PoliceFixture.h"

namespace {

using game::PoliceChaseV3;

// Each test feeds kills to a chase through KillPeopoleCalled, lets simulated time pass, and reads
// back the wanted level, the lit star images and the POLICES list. The chase comes from the
// fixture's Chase() and gets one frame before the first kill is reported. The two counters tell
// patrols from cars by component, as both kinds share that one list.
class PoliceChaseTest : public PoliceFixture {};

int Patrols(const PoliceChaseV3& chase) {
  int n = 0;
  // The test of p comes first because an entry can be an empty reference; such an entry counts as
  // no one.
  for (const auto& p : chase.POLICES) n += p && p->GetComponent<game::Npc_PoliceMan>() ? 1 : 0;
  return n;
}
int Cars(const PoliceChaseV3& chase) {
  int n = 0;
  for (const auto& p : chase.POLICES) n += p && p->GetComponent<game::PoliceCarAIV3>() ? 1 : 0;
  return n;
}

TEST_F(PoliceChaseTest, KillsLightTheStarsOneThresholdAtATime) {
  struct Case {
    int kills, stars;
  };
  // 5 kills stay just under the first threshold and 6 pass it; from there each star takes five
  // more, up to 26. The 30 shows that the level stops at five.
  for (const Case c : {Case{5, 0}, {6, 1}, {11, 2}, {16, 3}, {21, 4}, {26, 5}, {30, 5}}) {
    PoliceChaseV3* chase = Chase(false);
    Frames(1);
    Kills(*chase, c.kills);
    Frames(1);
    EXPECT_EQ(chase->CurrentWantedLevel(), c.stars) << c.kills << " kills";
    EXPECT_EQ(Lit(*chase), c.stars) << c.kills << " kills";
    EXPECT_EQ(chase->IsWanted(), c.stars > 0);
    // The chase goes before the next case makes its own, so no case starts from another's kills.
    engine::Destroy(&chase->gameObject());
    Frames(1);
  }
}

TEST_F(PoliceChaseTest, SixKillsBringThreePatrolsAndALossIsMadeUpAtOnce) {
  PoliceChaseV3* chase = Chase();
  Frames(1);
  Kills(*chase, 6);
  Frames(2);
  ASSERT_EQ(chase->CurrentWantedLevel(), 1);
  ASSERT_EQ(static_cast<int>(chase->POLICES.size()), 3);
  EXPECT_EQ(Patrols(*chase), 3);
  for (const auto& p : chase->POLICES) {
    const engine::Vec3 at = p->transform().Position();
    EXPECT_GE(at.x, -10.5f);
    EXPECT_LT(at.x, 10.f);
    EXPECT_NEAR(at.z, 30.f, 1.5f);
  }
  // One of them shot down: the list drops to two and three more come.
  engine::GameObject* victim = chase->POLICES.front().Get();
  // With a health of 1, a single bullet is enough to kill him.
  victim->GetComponent<game::Npc_PoliceMan>()->Health = 1;
  Hit(*victim);
  Frames(1);
  // Three less the dead one leaves two, and three new ones make five. The count of 7 below is the
  // six reported kills and the policeman's own death.
  EXPECT_EQ(Patrols(*chase), 5);
  EXPECT_EQ(chase->KilledPoliceCount(), 7);
}

TEST_F(PoliceChaseTest, FiveStarsBringTenCarsAndNoPatrols) {
  PoliceChaseV3* chase = Chase();
  Frames(1);
  Kills(*chase, 26);
  Frames(1);
  EXPECT_EQ(chase->CurrentWantedLevel(), 5);
  EXPECT_EQ(Cars(*chase), 10);
  EXPECT_EQ(Patrols(*chase), 0);
  for (const auto& p : chase->POLICES) EXPECT_NEAR(p->transform().Position().z, -30.f, 1.5f);
  // More kills keep five stars and only hold off the calm.
  Seconds(50);
  Kills(*chase, 1);
  // Together the two waits last 100 s, well over the minute of calm that costs a star, so five
  // stars hold only if the kill between them started the wait again.
  Seconds(50);
  EXPECT_EQ(chase->CurrentWantedLevel(), 5);
}

TEST_F(PoliceChaseTest, CalmCostsAStarAndNoStarSendsEveryPoliceAway) {
  PoliceChaseV3* chase = Chase();
  Frames(1);
  Kills(*chase, 16);
  Frames(1);
  ASSERT_EQ(chase->CurrentWantedLevel(), 3);
  Seconds(59);
  EXPECT_EQ(chase->CurrentWantedLevel(), 3);
  // 59 s and 1.5 s lie on either side of the one-minute limit.
  Seconds(1.5f);
  EXPECT_EQ(chase->CurrentWantedLevel(), 2);
  EXPECT_EQ(Lit(*chase), 2);
  // The next kill passes the third star's threshold again.
  Kills(*chase, 1);
  EXPECT_EQ(chase->CurrentWantedLevel(), 3);
  Seconds(60.5f * 2);
  ASSERT_EQ(chase->CurrentWantedLevel(), 1);
  // Police must still be about here, or finding none after the last star would prove nothing.
  EXPECT_GT(Live<game::Npc_PoliceMan>().size() + Live<game::PoliceCarAIV3>().size(), 0u);
  Seconds(61);
  EXPECT_EQ(chase->CurrentWantedLevel(), 0);
  EXPECT_EQ(Lit(*chase), 0);
  EXPECT_TRUE(chase->POLICES.empty());
  EXPECT_EQ(chase->KilledPoliceCount(), 0);
  // The scene is searched as well as the list, since emptying POLICES alone would leave its
  // policemen and cars in the city.
  EXPECT_TRUE(Live<game::Npc_PoliceMan>().empty());
  EXPECT_TRUE(Live<game::PoliceCarAIV3>().empty());
  // Calm with no one wanted changes nothing.
  Seconds(70);
  EXPECT_EQ(chase->CurrentWantedLevel(), 0);
}

TEST_F(PoliceChaseTest, SwitchedOffItCountsKillsButNeverCallsThePolice) {
  // Here 1 means switched off. It is stored before the chase exists, so the chase finds it
  // whenever it reads the setting.
  runtime().GetSystem<engine::PreferenceSystem>().Store().SetInt(game::PlainKeys::kActiveWanted, 1);
  PoliceChaseV3* chase = Chase();
  Frames(1);
  ASSERT_EQ(PoliceChaseV3::Find(), chase);
  Kills(*chase, 30);
  Seconds(2);
  EXPECT_EQ(chase->KilledPoliceCount(), 30);
  EXPECT_EQ(chase->CurrentWantedLevel(), 0);
  EXPECT_EQ(Lit(*chase), 0);
  EXPECT_TRUE(chase->POLICES.empty());
}

TEST_F(PoliceChaseTest, NoPoliceAreMadeForAPlayerHighUp) {
  PoliceChaseV3* chase = Chase();
  player->transform().SetPosition({0, 30, 0});
  Frames(1);
  Kills(*chase, 6);
  Seconds(1);
  // Height holds back only the making of police; the kills still raise the level.
  EXPECT_EQ(chase->CurrentWantedLevel(), 1);
  EXPECT_TRUE(chase->POLICES.empty());
  // 30 is too high and 29 is not, and the three patrols then come without a new kill.
  player->transform().SetPosition({0, 29, 0});
  Frames(1);
  EXPECT_EQ(chase->POLICES.size(), 3u);
}

}  // namespace

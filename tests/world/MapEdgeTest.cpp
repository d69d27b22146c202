// The city's edges and the car finder: a car driven onto the edge of the map comes back at
// the map's start keeping its speed, the on-foot player gets their car brought from afar or
// told how far it is, and the finder's hint shows until it is acknowledged once.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/world/CityRun.h"
#include "world/map/FindMyCar.h"

namespace {

using engine::Vec3;

TEST_F(CityRun, ACarDrivenOffTheEdgeComesBackAtTheStartWithItsSpeed) {
  ASSERT_TRUE(Enter());
  game::Dravik_CarControllerV3& car = *Car();
  const engine::Transform& start = At("SpawnPoints/SpawnPoint")->transform();
  const float edge = At("Activities/OutMapReset/East")->transform().Position().x - 15;
  Place(car, {edge - 12, 0.5f, 0}, 90, {20, 0, 0});
  for (int i = 0; i < 120 && engine::math::Distance(car.transform().Position(), start.Position()) > 5; ++i) Run(kFrame);
  EXPECT_LT(engine::math::Distance(car.transform().Position(), start.Position()), 5);
  EXPECT_GT(car.Rigid()->Velocity().x, 12) << "its velocity is kept";
  EXPECT_GT(glm::dot(car.transform().Forward(), start.Forward()), 0.99f) << "facing as the start does";
}

TEST_F(CityRun, TheCarFinderBringsACarLeftFarAwayAndTellsTheDistanceOfANearOne) {
  answerHint = false;
  ASSERT_TRUE(Enter());
  game::Dravik_CarControllerV3& car = *Car();
  ASSERT_TRUE(Shown("ActivitiesUI/HintPanel"));
  Tap("ActivitiesUI/HintPanel/OkButton");
  EXPECT_FALSE(Shown("ActivitiesUI/HintPanel"));

  engine::GameObject* player = engine::FindObjectOfType<game::FindMyCar>()->Player.Get();
  ASSERT_NE(player, nullptr);
  const Vec3 carAt = car.transform().Position();
  player->transform().SetPositionAndRotation(carAt + Vec3(200, 0, 0), engine::math::Euler(0, 0, 0));
  player->SetActive(true);
  Run(0.2f);
  const Vec3 playerAt = player->transform().Position();
  Tap("ActivitiesUI/FindCarButton");
  const Vec3 brought = car.transform().Position();
  EXPECT_NEAR(brought.x, playerAt.x, 0.1f);
  EXPECT_NEAR(brought.z, playerAt.z + 10, 0.1f) << "10 m ahead of the player";
  EXPECT_NEAR(brought.y, playerAt.y + 3, 0.1f) << "dropped from 3 m";
  Run(3);
  EXPECT_LT(engine::math::Distance(car.transform().Position(), playerAt), 12);

  // Within 150 m the finder only tells the distance.
  player->transform().SetPosition(car.transform().Position() + Vec3(0, 0, -40.7f));
  Run(0.1f);
  const Vec3 before = car.transform().Position();
  Tap("ActivitiesUI/FindCarButton");
  EXPECT_TRUE(Shown("ActivitiesUI/WhereIsMyCarPanel"));
  EXPECT_EQ(At("ActivitiesUI/WhereIsMyCarPanel/Text")->GetComponent<engine::Text>()->text().substr(0, 8), "It is 40");
  EXPECT_LT(engine::math::Distance(car.transform().Position(), before), 0.5f);
}

TEST_F(CityRun, TheFinderHintStaysAwayOnceAcknowledged) {
  answerHint = false;
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(Shown("ActivitiesUI/HintPanel"));
  Tap("ActivitiesUI/HintPanel/OkButton");
  ASSERT_TRUE(runtime().Scenes().LoadScene("City_v2"));
  Run(1);
  EXPECT_FALSE(Shown("ActivitiesUI/HintPanel"));
}

}  // namespace

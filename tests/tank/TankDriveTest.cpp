// Driving the tank with the keys on open ground: straight ahead, round on the spot, over a
// kerb, braking and then backing up once reverse is armed, and righting itself after it
// was left on its side.
#include <cmath>

#include "engine/core/Math.h"
#include "tests/tank/TankFixture.h"

namespace {

using engine::KeyCode;
using engine::Vec3;
namespace math = engine::math;

class TankDriveTest : public TankFixture {};

TEST_F(TankDriveTest, DrivesStraightAheadAndPivotsOnTheSpot) {
  ASSERT_NE(Park(), nullptr);
  const Vec3 start = Position();
  Key(KeyCode::W, true);
  Run(8);
  Key(KeyCode::W, false);
  const Vec3 moved = Position() - start;
  EXPECT_GT(tank->speed, 25) << "km/h after eight seconds";
  EXPECT_LT(tank->speed, tank->maxSpeed + 1);
  EXPECT_GT(moved.z, 30);
  EXPECT_LT(std::abs(moved.x), 0.02f * moved.z) << "kept its line";
  EXPECT_LT(std::abs(Heading()), 2);
  EXPECT_GT(tank->transform().Up().y, 0.98f);

  // Pulled back to a stop, let go before reverse arms, then round on the spot to the right.
  Key(KeyCode::S, true);
  for (int i = 0; i < 600 && tank->speed > 1; ++i) runtime().RunFrames(1, kFrame);
  Key(KeyCode::S, false);
  Run(1);
  ASSERT_LT(tank->speed, 1);
  const Vec3 pivot = Position();
  float turned = 0, last = Heading();
  Key(KeyCode::D, true);
  for (int i = 0; i < static_cast<int>(3 / kFrame); ++i) {
    runtime().RunFrames(1, kFrame);
    turned += math::DeltaAngle(last, Heading());
    last = Heading();
  }
  Key(KeyCode::D, false);
  EXPECT_GT(turned, 90) << "degrees to the right in three seconds";
  EXPECT_LT(turned, 3 * 75) << "the pivot help stops pushing past about a radian a second";
  Vec3 drift = Position() - pivot;
  drift.y = 0;
  EXPECT_LT(math::Magnitude(drift), 1.5f) << "turned where it stood";
}

TEST_F(TankDriveTest, ClimbsAKerb) {
  ASSERT_NE(Park(), nullptr);
  // A pavement 0.2 m high across its way from 10 m ahead on.
  Box("Kerb", {0, 0.1f, 510}, {40, 0.2f, 1000});
  Key(KeyCode::W, true);
  Run(10);
  Key(KeyCode::W, false);
  EXPECT_GT(Position().z, 14) << "well up on the pavement";
  EXPECT_NEAR(Position().y, 0.2f, 0.12f) << "standing on it";
  EXPECT_GT(tank->transform().Up().y, 0.98f);
}

TEST_F(TankDriveTest, PullingBackBrakesThenHeldAtACrawlArmsReverse) {
  ASSERT_NE(Park(), nullptr);
  Key(KeyCode::W, true);
  Run(5);
  Key(KeyCode::W, false);
  const float fast = tank->speed;
  ASSERT_GT(fast, 15);
  Key(KeyCode::S, true);
  Run(0.5f);
  EXPECT_EQ(tank->direction, 1) << "brakes at speed";
  EXPECT_LT(tank->speed, fast);
  EXPECT_FALSE(tank->canGoReverse);
  const float z = [&] {
    float lowest = 0;
    for (int i = 0; i < 600 && tank->speed > 0.5f; ++i) runtime().RunFrames(1, kFrame);
    lowest = Position().z;
    return lowest;
  }();
  Run(4);
  EXPECT_TRUE(tank->canGoReverse);
  EXPECT_EQ(tank->direction, -1);
  EXPECT_LT(Position().z, z - 3) << "backs up while the stick stays back";
  EXPECT_LT(tank->transform().InverseTransformDirection(tank->rigid()->Velocity()).z, -1);
  Key(KeyCode::S, false);
}

TEST_F(TankDriveTest, LeftOnItsSideItIsSetUprightAfterThreeSeconds) {
  ASSERT_NE(Park(), nullptr);
  tank->transform().SetPositionAndRotation(Vec3(0, 2, 0), math::Euler(0, 30, 90));
  Run(2.5f);
  EXPECT_LT(tank->transform().Up().y, 0.5f) << "still on its side";
  Run(1.5f);
  EXPECT_GT(tank->transform().Up().y, 0.9f);
  EXPECT_NEAR(Heading(), 30, 3) << "keeps its heading";
}

}  // namespace

// Flying the helicopter and the jetpack by the keys: boarding by the zone's button, lifting
// off, climbing towards and never past the height where the lift is gone, flying forward,
// yawing, coming down to land and getting out.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "tests/vehicles/FlightFixture.h"
#include "vehicles/flight/ChopperCamera.h"

namespace {

using engine::KeyCode;
using engine::Vec3;
namespace math = engine::math;

class FlightTest : public FlightFixture {
 protected:
  // Boards `craft`, flies the whole round and gets out again; `climbSeconds` of holding the
  // engine key takes it to its ceiling.
  void FlyRound(game::FlightController& craft, float climbSeconds) {
    const float ground = Height(craft);
    Board(craft, true);
    ASSERT_TRUE(craft.Enabled());
    EXPECT_TRUE(player->transform().IsChildOf(craft.transform()));
    EXPECT_FALSE(player->Enabled());
    EXPECT_TRUE(craft.IsOnGround());

    // Lift-off once the engine force passes gravity; the climb stays under 100 m.
    Key(KeyCode::Space, true);
    float highest = ground, liftOffForce = -1;
    RunWatching(climbSeconds, [&] {
      highest = std::max(highest, Height(craft));
      if (liftOffForce < 0 && !craft.IsOnGround()) liftOffForce = craft.EngineForce();
    });
    Key(KeyCode::Space, false);
    EXPECT_EQ(craft.EngineForce(), 120);
    EXPECT_GT(liftOffForce, 9.81f * 0.9f) << "it lifts off only once the lift beats its weight";
    EXPECT_LT(liftOffForce, 9.81f * 1.3f);
    RunWatching(20, [&] { highest = std::max(highest, Height(craft)); });
    EXPECT_LT(highest, 100) << "never above its effective height";
    // Where the fading lift balances the weight: 100 × (1 − 9.81 / 120) m.
    EXPECT_NEAR(Height(craft), 100 * (1 - 9.81f / 120), 3);
    EXPECT_FALSE(craft.IsOnGround());

    // Forward: full input in a second, the nose down, a push along the heading.
    const Vec3 before = craft.transform().Position();
    const Vec3 heading = math::Normalized(Vec3(craft.transform().Forward().x, 0, craft.transform().Forward().z));
    Key(KeyCode::W, true);
    Run(6);
    EXPECT_NEAR(craft.hMove().y, 1, 1e-3f);
    EXPECT_NEAR(craft.hTilt().y, craft.ForwardTiltForce, 3) << "leaning into the flight";
    const Vec3 moved = craft.transform().Position() - before;
    EXPECT_GT(math::Dot(moved, heading), 20) << "flown forward along its heading";
    Key(KeyCode::W, false);
    Run(3);
    EXPECT_NEAR(craft.hMove().y, 0, 1e-3f) << "the input comes back to centre on release";

    // Yaw right with E, then left with Q.
    const float yaw = Yaw(craft);
    Key(KeyCode::E, true);
    Run(3);
    Key(KeyCode::E, false);
    const float turned = math::DeltaAngle(yaw, Yaw(craft));
    EXPECT_GT(turned, 10) << "turned right";
    Key(KeyCode::Q, true);
    EXPECT_TRUE(RunUntil(10, [&] { return math::DeltaAngle(yaw, Yaw(craft)) < turned - 10; })) << "turns back left";
    Key(KeyCode::Q, false);
    EXPECT_GT(craft.transform().Up().y, 0.9f) << "level: the tilt is the input's only";

    // Down: the engine eased off until the craft sinks to the ground and sits.
    Key(KeyCode::C, true);
    ASSERT_TRUE(RunUntil(20, [&] { return craft.EngineForce() < 8; }));
    Key(KeyCode::C, false);
    ASSERT_TRUE(RunUntil(60, [&] { return craft.IsOnGround(); })) << "landed";
    Run(2);
    EXPECT_NEAR(Height(craft), ground, 0.3f);
    EXPECT_GT(craft.transform().Up().y, 0.95f);

    Board(craft, false);
    EXPECT_FALSE(craft.Enabled());
    EXPECT_FALSE(player->transform().IsChildOf(craft.transform()));
    EXPECT_TRUE(player->Enabled());
  }
};

TEST_F(FlightTest, TheHelicopterLiftsOffClimbsFliesYawsAndLands) {
  ASSERT_TRUE(Build());
  auto* rig = heliZone->Choper_Camera->GetComponent<game::ChopperCamera>();
  ASSERT_NE(rig, nullptr);
  FlyRound(*heli, 40);
  EXPECT_FALSE(canvas->EnteredChopper);
  EXPECT_FALSE(heliZone->Choper_Camera->ActiveSelf());
  EXPECT_FALSE(heliZone->Choper_Ui->ActiveSelf());
}

TEST_F(FlightTest, TheJetpackDoesTheSameAndIsTakenOffOnlyOnTheGround) {
  ASSERT_TRUE(Build());
  engine::GameObject* exit = jetpackZone->JetpackExitButton.Get();
  ASSERT_NE(exit, nullptr);
  Board(*jetpack, true);
  EXPECT_TRUE(jetpackZone->Holder && !jetpackZone->Holder->ActiveSelf()) << "worn, off its stand";
  EXPECT_TRUE(jetpackZone->RocketFireLeft->IsPlaying());
  EXPECT_TRUE(exit->ActiveSelf()) << "standing, it may be taken off";
  Key(KeyCode::Space, true);
  ASSERT_TRUE(RunUntil(5, [&] { return Height(*jetpack) > 2; }));
  Key(KeyCode::Space, false);
  EXPECT_FALSE(exit->ActiveSelf()) << "no taking it off in the air";
  EXPECT_NEAR(jetpack->EngineForce(), 0.5f * std::round(jetpack->EngineForce() / 0.5f), 1e-3f) << "half steps";
  Key(KeyCode::C, true);
  ASSERT_TRUE(RunUntil(10, [&] { return jetpack->EngineForce() == 0; }));
  Key(KeyCode::C, false);
  ASSERT_TRUE(RunUntil(20, [&] { return jetpack->IsOnGround(); }));
  EXPECT_TRUE(exit->ActiveSelf());
  Board(*jetpack, false);
  EXPECT_TRUE(jetpackZone->Holder->ActiveSelf());
  EXPECT_FALSE(jetpackZone->RocketFireLeft->IsPlaying());

  FlyRound(*jetpack, 12);
  EXPECT_FALSE(canvas->EnteredJetpack);
  EXPECT_GT(jetpack->EngineForce(), 0) << "the jetpack keeps its engine force";
}

}  // namespace

// Falls and zones: a long fall costs 0.7 health per frame spent falling faster than 7 m/s,
// a "DeadZone" kills, and death goes limp, slows time and loads the map again.
#include "engine/core/Time.h"
#include "shell/flow/StopGame.h"
#include "tests/character/OnFootTest.h"

namespace {

using engine::Vec3;

TEST_F(OnFootTest, FallsTakeDamagePerFrameOfFastFall) {
  ASSERT_TRUE(Enter());
  const struct {
    float height;  // m
    bool parachute;
    float fewest, most;  // health lost
  } falls[] = {{2, false, 0, 0}, {12, false, 30, 42}, {12, true, 0, 0}};
  for (const auto& fall : falls) {
    SCOPED_TRACE(testing::Message() << fall.height << " m, parachute " << fall.parachute);
    abilities->Health = 100;
    player->OpenChatr = fall.parachute;
    Teleport(Position() + Vec3(0, fall.height, 0));
    int fastFrames = 0;
    for (int frame = 0; frame < 240; ++frame) {
      runtime().RunFrames(1, kFrame);
      if (player->Body->Velocity().y < game::ThirdPersonController::kFallSpeed) ++fastFrames;
    }
    EXPECT_TRUE(player->IsGrounded);
    const float expected = fall.parachute ? 100.f : 100.f - 0.7f * static_cast<float>(fastFrames);
    EXPECT_NEAR(abilities->Health, expected, 0.71f);
    EXPECT_GE(100 - abilities->Health, fall.fewest);
    EXPECT_LE(100 - abilities->Health, fall.most);
  }
  EXPECT_FALSE(player->IsDead);
}

TEST_F(OnFootTest, ADeadZoneKillsIntoARagdollASlowMotionAndAReload) {
  ASSERT_TRUE(Enter());
  auto* zone = engine::GameObject::Create("Water");
  zone->SetTag("DeadZone");
  zone->transform().SetPosition(Position() + Vec3(0, 3, 0));
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->size = {4, 1, 4};
  box->isTrigger = true;
  Teleport(Position() + Vec3(0, 5, 0));
  Run(0.8f);
  EXPECT_TRUE(Logged("Killed by Dead Zone"));
  ASSERT_TRUE(player->IsDead);
  EXPECT_EQ(abilities->Health, 0);
  EXPECT_LT(engine::Time::TimeScale(), 0.6f) << "time slows";
  EXPECT_NEAR(engine::Time::FixedDeltaTime(), 0.02f * engine::Time::TimeScale(), 0.002f) << "and physics with it";
  EXPECT_TRUE(player->IsRagdolled());
  EXPECT_EQ(player->Ragdoll->TimeToGetUp, 900) << "the dead do not get up";

  // 1.6 s of game time (about 2.6 s of real time as the scale recovers from 0.3 by a
  // quarter each second), then 1.5 s at normal speed: the map starts again.
  engine::GameObject* before = &player->gameObject();
  Run(2.5f);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
  EXPECT_TRUE(rig->Reloading());
  Run(3);
  auto* again = engine::FindObjectOfType<game::ThirdPersonController>();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(&again->gameObject(), before) << "a new map";
  EXPECT_FALSE(again->IsDead);
}

TEST_F(OnFootTest, SlowMotionWithoutADeathGivesTimeBackAndKeepsTheMap) {
  ASSERT_TRUE(Enter());
  rig->DoSlowMotion(0.1f, 10);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
  EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.002f);
  Run(2);  // real seconds: the scale recovers by a tenth each second
  EXPECT_NEAR(engine::Time::TimeScale(), 0.3f, 0.03f);
  EXPECT_NEAR(engine::Time::FixedDeltaTime(), 0.02f * engine::Time::TimeScale(), 0.0005f) << "the step keeps pace";
  Run(8);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
  Run(2);
  EXPECT_FALSE(rig->Reloading());
  EXPECT_EQ(engine::FindObjectOfType<game::ThirdPersonController>(), player) << "the same map goes on";
}

}  // namespace

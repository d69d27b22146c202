// Policemen on foot: they run to the player and fire bursts with reloads between, their
// bullets hurt the on-foot character only, and they die once however often they are hit.
#include "character/controller/ThirdPersonController.h"
#include "engine/core/Instantiate.h"
#include "tests/world/PoliceFixture.h"

namespace {

int shots = 0;  // bullets made, counted as each starts: many meet the ground in their first step

class ShotCounter final : public engine::Component {
  ENGINE_COMPONENT(ShotCounter)

 protected:
  void Awake() override { ++shots; }
};

class PolicemanTest : public PoliceFixture {
 protected:
  game::Npc_PoliceMan* Policeman(const engine::Vec3& at, float hp = 100) {
    engine::GameObject* man = engine::Instantiate(*PatrolTemplate(hp), at, engine::Quat(1, 0, 0, 0));
    man->SetActive(true);
    return man->GetComponent<game::Npc_PoliceMan>();
  }
};

TEST_F(PolicemanTest, RunsToThePlayerThenFiresBurstsAndReloads) {
  game::Npc_PoliceMan* cop = Policeman({0, 0, 40});
  cop->Npc_Bullet->AddComponent<ShotCounter>();
  Seconds(12);
  const float gap = engine::math::Distance(cop->transform().Position(), player->transform().Position());
  EXPECT_LT(gap, 12.f);
  EXPECT_GT(gap, 5.f);
  // At 30 frames a second from the start of a burst: a bullet a frame for 1 s.
  const float frame = 1.f / 30.f;
  while (!cop->IsReloading()) runtime().RunFrames(1, frame);
  while (cop->IsReloading()) runtime().RunFrames(1, frame);
  shots = 0;
  while (!cop->IsReloading() && shots < 100) runtime().RunFrames(1, frame);
  EXPECT_NEAR(shots, 30, 2);
  // Reloading: nothing for 2 s and the half second after.
  shots = 0;
  runtime().RunSeconds(2.4f, frame);
  EXPECT_EQ(shots, 0);
  EXPECT_TRUE(cop->IsReloading());
  Seconds(0.3f);
  EXPECT_FALSE(cop->IsReloading());
}

TEST_F(PolicemanTest, DiesOnTheThirdHitOnceAndIsGoneThreeSecondsLater) {
  game::PoliceChaseV3* chase = Chase(false);
  Frames(1);
  game::Npc_PoliceMan* cop = Policeman({0, 0, 60}, 12);
  Frames(2);
  Hit(cop->gameObject(), game::DamageHit::Kind::Bullet, 2);
  EXPECT_FALSE(cop->IsDead());
  Hit(cop->gameObject());
  EXPECT_TRUE(cop->IsDead());
  // More bullets, a punch and a shell on the body report nothing more.
  Hit(cop->gameObject(), game::DamageHit::Kind::Bullet, 3);
  Hit(cop->gameObject(), game::DamageHit::Kind::Fist);
  Hit(cop->gameObject(), game::DamageHit::Kind::Rocket);
  EXPECT_EQ(chase->KilledPoliceCount(), 1);
  const engine::Vec3 fell = cop->transform().Position();
  Seconds(2.8f);
  ASSERT_EQ(engine::FindObjectsOfType<game::Npc_PoliceMan>().size(), 1u);
  EXPECT_LT(engine::math::Distance(cop->transform().Position(), fell), 0.5f);
  EXPECT_TRUE(engine::FindObjectsOfType<game::Npc_Bullet>().empty());
  Seconds(0.4f);
  EXPECT_TRUE(engine::FindObjectsOfType<game::Npc_PoliceMan>().empty());
}

TEST_F(PolicemanTest, DoesNotChaseUntilHeIsOnTheGround) {
  game::Npc_PoliceMan* cop = Policeman({0, 6, 40});
  Frames(3);
  EXPECT_FALSE(cop->IsGrounded());
  const float z = cop->transform().Position().z;
  Frames(10);
  EXPECT_NEAR(cop->transform().Position().z, z, 0.01f);
}

TEST_F(PolicemanTest, IsGoneWhenLeftFarBehind) {
  game::PoliceChaseV3* chase = Chase(false);
  Frames(1);
  game::Npc_PoliceMan* cop = Policeman({0, 0, 40});
  chase->POLICES.emplace_back(&cop->gameObject());
  Frames(2);
  player->transform().SetPosition({0, 0, -120});
  Frames(2);
  EXPECT_TRUE(engine::FindObjectsOfType<game::Npc_PoliceMan>().empty());
  EXPECT_TRUE(chase->POLICES.empty());
}

TEST_F(PolicemanTest, BulletsHurtTheCharacterOnlyAndLastFiveSeconds) {
  player->AddComponent<engine::CapsuleCollider>()->center = {0, 1, 0};
  player->AddComponent<game::ThirdPersonController>()->SetEnabled(false);
  auto* wall = engine::GameObject::Create("Wall");
  wall->transform().SetPosition({20, 1, 10});
  wall->AddComponent<engine::BoxCollider>()->size = {1, 2, 1};
  engine::GameObject* prototype = BulletTemplate();
  auto fire = [&](const engine::Vec3& from, const engine::Vec3& velocity) {
    engine::GameObject* b = engine::Instantiate(*prototype, from, engine::Quat(1, 0, 0, 0));
    b->SetActive(true);
    b->GetComponent<engine::Rigidbody>()->AddForce(velocity, engine::ForceMode::VelocityChange);
    return engine::Ref<engine::GameObject>(b);
  };
  const float before = health->Health;
  auto atPlayer = fire({0, 1, 10}, {0, 0, -50});
  auto atWall = fire({20, 1, 20}, {0, 0, -50});
  auto upward = fire({-30, 2, 0}, {0, 50, 0});
  Seconds(1);
  EXPECT_FALSE(atPlayer);
  EXPECT_FALSE(atWall);
  EXPECT_FLOAT_EQ(health->Health, before - 5);
  EXPECT_TRUE(upward);
  Seconds(4.1f);
  EXPECT_FALSE(upward);
}

}  // namespace

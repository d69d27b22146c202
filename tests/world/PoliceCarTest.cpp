// Police cars: one finds its way round a block to a player 100 m off, stops short, lets two
// policemen out who shoot, and never drives again; one left far behind goes; bullets take
// one through smoke and flames to a blast and a wreck that counts once.
#include "engine/core/Instantiate.h"
#include "world/police/SensorManager.h"
#include "tests/world/PoliceFixture.h"

namespace {

class PoliceCarTest : public PoliceFixture {
 protected:
  // Puts a copy of the fixture's police car at the given place, turned by `yaw` degrees. The copy
  // is switched on explicitly, so it runs whatever state the template is in.
  game::PoliceCarAIV3* Car(const engine::Vec3& at, float yaw = 0) {
    engine::GameObject* car = engine::Instantiate(CarTemplate().gameObject(), at, engine::math::Euler(0, yaw, 0));
    car->SetActive(true);
    return car->GetComponent<game::PoliceCarAIV3>();
  }
};

class PoliceCarStreetsTest : public PoliceCarTest {
 protected:
  void SetUp() override {
    // A block of buildings between the car and the player: the way is round it.
    blocks.push_back({{0, 5, 50}, {80, 10, 20}});
    // The block goes into the list before the base's SetUp runs, so it is there when the fixture
    // sets up the world.
    PoliceCarTest::SetUp();
  }
};

TEST_F(PoliceCarStreetsTest, ReachesThePlayerRoundABlockStopsAndLetsTwoPolicemenOut) {
  player->transform().SetPosition({0, 0, 100});
  game::PoliceCarAIV3* car = Car({0, 0.45f, 0});
  game::CarAI* driver = car->gameObject().GetComponent<game::CarAI>();
  float closest = 1e9f;
  // At most 900 steps of 0.1 s, so the car has 90 s to find its way round.
  for (int i = 0; i < 90 * 10 && !driver->IsStopped(); ++i) {
    Seconds(0.1f);
    const engine::Vec3 p = car->transform().Position();
    // The block is 80 by 20 m about (0, 50), so it reaches from -40 to 40 in x and from 40 to 60
    // in z. The check lies 1 m inside each face, so that brushing a wall is not taken for driving
    // through it.
    EXPECT_FALSE(std::abs(p.x) < 39.f && p.z > 41.f && p.z < 59.f) << "drove through the block";
    closest = std::min(closest, engine::math::Distance(p, player->transform().Position()));
  }
  ASSERT_TRUE(driver->IsStopped());
  EXPECT_LE(closest, 23.f);
  // The men get out about 2 s after the stop. The loop may notice the stop up to 0.1 s late, so
  // this first look falls 1.8 to 1.9 s after it and the second one 2.2 to 2.3 s after it.
  Seconds(1.8f);
  EXPECT_TRUE(engine::FindObjectsOfType<game::Npc_PoliceMan>().empty());
  Seconds(0.4f);
  const auto men = engine::FindObjectsOfType<game::Npc_PoliceMan>();
  ASSERT_EQ(men.size(), 2u);
  // With its driver switched off the car cannot set off again, and the distance check further down
  // confirms that it stays.
  EXPECT_FALSE(driver->Enabled());
  // The car stays put; the men close in and fire.
  const engine::Vec3 parked = car->transform().Position();
  int bullets = 0;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    // Counted on every frame, keeping the highest number seen, because a bullet may be gone again
    // before the ten seconds are over.
    bullets = std::max(bullets, static_cast<int>(engine::FindObjectsOfType<game::Npc_Bullet>().size()));
  }
  EXPECT_LT(engine::math::Distance(car->transform().Position(), parked), 1.f);
  EXPECT_GT(bullets, 0);
  EXPECT_TRUE(men[0]->IsReloading() || men[1]->IsReloading() || bullets > 0);
}

TEST_F(PoliceCarTest, HoldsWhileItsSensorSeesATaggedObject) {
  player->transform().SetPosition({0, 0, 120});
  game::PoliceCarAIV3* car = Car({0, 0.45f, 0});
  engine::GameObject* sensor = engine::GameObject::Create("Sensor");
  sensor->transform().SetParent(&car->transform(), false);
  // The zone is 6 m long and centred 6 m ahead, so it covers 3 to 9 m in front of the car and
  // moves along with it. The walker at 7 m is inside from the start.
  sensor->transform().SetLocalPosition({0, 0.8f, 6});
  auto* zone = sensor->AddComponent<engine::BoxCollider>();
  zone->isTrigger = true;
  zone->size = {2, 1, 6};
  sensor->AddComponent<game::SensorManager>()->tagName = "Pedestrian";
  engine::GameObject* walker = engine::GameObject::Create("Walker");
  walker->SetTag("Pedestrian");
  walker->transform().SetPosition({0, 0.8f, 7});
  walker->AddComponent<engine::BoxCollider>()->size = {0.5f, 1.6f, 0.5f};
  // Kinematic, so the walker stays where it is put and neither falls nor gets pushed out of the
  // zone.
  walker->AddComponent<engine::Rigidbody>()->isKinematic = true;
  Seconds(3);
  EXPECT_LT(car->transform().Position().z, 1.f);
  // Off to the side and behind the car, well clear of the zone. Nothing else changes, so the car
  // moving on shows that the walker alone was holding it.
  walker->transform().SetPosition({30, 0.8f, -30});
  Seconds(3);
  EXPECT_GT(car->transform().Position().z, 3.f);
}

TEST_F(PoliceCarTest, LeavesTheChaseWhenLeftFarBehind) {
  game::PoliceChaseV3* chase = Chase(false);
  Frames(1);
  game::PoliceCarAIV3* car = Car({0, 0.45f, 149});
  // The car was made by the test and not by the chase, so it is entered in the chase's list by
  // hand. That lets the last check see it struck off when it goes.
  chase->POLICES.emplace_back(&car->gameObject());
  Frames(2);
  ASSERT_EQ(engine::FindObjectsOfType<game::PoliceCarAIV3>().size(), 1u);
  // 149 m was still near enough and 151 m is too far, so the limit lies between them.
  car->transform().SetPosition({0, 0.45f, 151});
  Frames(2);
  EXPECT_TRUE(engine::FindObjectsOfType<game::PoliceCarAIV3>().empty());
  EXPECT_TRUE(chase->POLICES.empty());
}

TEST_F(PoliceCarTest, BulletsSmokeBurnAndWreckItAndTheWreckCountsOnce) {
  game::PoliceChaseV3* chase = Chase(false);
  Frames(1);
  player->transform().SetPosition({0, 0, 40});
  game::PoliceCarAIV3* car = Car({0, 0.45f, 47.5f});
  chase->POLICES.emplace_back(&car->gameObject());
  Frames(2);
  const engine::GameObject& smoke = *car->ExlosSmoke;
  const engine::GameObject& flames = *car->ExplosFlamor;
  struct Step {
    int hits;
    bool smoke, flames, wrecked;
  };
  int taken = 0;
  // The hits are running totals, each pair standing on either side of a threshold: smoke from 15,
  // flames from 40, wreck at 50. The loop fires only the difference to the total before, that is
  // 14, 1, 24, 1, 9 and 1 bullets.
  for (const Step s : {Step{14, false, false, false}, {15, true, false, false}, {39, true, false, false},
                       {40, true, true, false}, {49, true, true, false}, {50, true, true, true}}) {
    Hit(car->gameObject(), game::DamageHit::Kind::Bullet, s.hits - taken);
    taken = s.hits;
    EXPECT_EQ(smoke.ActiveSelf(), s.smoke) << s.hits;
    EXPECT_EQ(flames.ActiveSelf(), s.flames) << s.hits;
    EXPECT_EQ(car->IsDestroyed(), s.wrecked) << s.hits;
  }
  EXPECT_FLOAT_EQ(health->Health, 30);  // 7.5 m from the blast
  EXPECT_TRUE(car->DestroyedObj[0]->ActiveSelf());
  EXPECT_FALSE(car->DefaultObj[0]->ActiveSelf());
  EXPECT_FALSE(car->gameObject().GetComponent<game::CarAI>()->Enabled());
  // A wreck takes no more hits: neither the bullets nor the rocket may raise the hit count past 50
  // or add a second kill to the chase.
  Hit(car->gameObject(), game::DamageHit::Kind::Bullet, 5);
  Hit(car->gameObject(), game::DamageHit::Kind::Rocket);
  EXPECT_EQ(car->HitCount(), 50);
  EXPECT_EQ(chase->KilledPoliceCount(), 1);
  EXPECT_TRUE(chase->POLICES.empty());
  // The wreck stays for about 8 s: still there after 7.8 s, gone after 8.2 s.
  Seconds(7.8f);
  EXPECT_EQ(engine::FindObjectsOfType<game::PoliceCarAIV3>().size(), 1u);
  Seconds(0.4f);
  EXPECT_TRUE(engine::FindObjectsOfType<game::PoliceCarAIV3>().empty());
}

TEST_F(PoliceCarTest, AShellWrecksItAtOnceWithoutABlast) {
  game::PoliceChaseV3* chase = Chase(false);
  Frames(1);
  // The player stands 4 m from the car, nearer than the 7.5 m at which the bullet wreck's blast
  // hurts, so full health afterwards shows that there was no blast.
  player->transform().SetPosition({0, 0, 40});
  game::PoliceCarAIV3* car = Car({0, 0.45f, 44});
  Frames(2);
  Hit(car->gameObject(), game::DamageHit::Kind::Rocket);
  EXPECT_TRUE(car->IsDestroyed());
  EXPECT_FLOAT_EQ(health->Health, 100);
  // The kill counts although this car was never entered in the chase's list.
  EXPECT_EQ(chase->KilledPoliceCount(), 1);
}

}  // namespace

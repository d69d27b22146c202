// A traffic car shot with pistol bullets: it smokes from the 15th hit, burns from the 40th,
// explodes into a wreck at the 50th (one kill), takes no notice of more, and comes out whole
// when the traffic brings it out again. Its blast hurts a player close by, and the police
// count the wreck like any kill.
#include "character/combat/DamageReceiver.h"
#include "character/controller/PlayerAbillitys.h"
#include "engine/physics/Rigidbody.h"
#include "tests/people/PeopleTest.h"
#include "world/people/Npc_Car_Function.h"
#include "world/police/Npc_PoliceMan.h"
#include "world/police/PoliceChaseV3.h"

namespace {

using engine::Vec3;

class TrafficCarWreckTest : public PeopleTest {
 protected:
  // A null object counts as hidden, so an effect that was not created meets an expectation of
  // false but fails one of true.
  static bool Shown(engine::GameObject* o) { return o != nullptr && o->ActiveSelf(); }
  void ShootAt(game::Npc_Car_Function& car) {
    // The aim point lies half a metre along the car's own up axis. The bullet starts 4 m to its
    // right and 0.3 m higher, and both points are worked out afresh for each shot, so the aim
    // follows a car that has moved.
    const Vec3 centre = car.transform().Position() + car.transform().Up() * 0.5f;
    Shoot(centre + car.transform().Right() * 4.f + Vec3(0, 0.3f, 0), centre);
  }
};

TEST_F(TrafficCarWreckTest, FiftyHitsWreckACar) {
  ASSERT_TRUE(EnterCity());
  const auto cars = Spawned<game::Npc_Car_Function>();
  ASSERT_FALSE(cars.empty());
  game::Npc_Car_Function& car = *cars.front();
  struct Step {
    int hits;
    bool smoke, flames, wreck;
  };
  // The rows sit on both sides of each threshold: 14 and 15, 39 and 40, 49 and 50. Their hits must
  // rise, because fired carries over and each row shoots just the difference, such as one bullet
  // between 14 and 15.
  const Step steps[] = {{14, false, false, false}, {15, true, false, false}, {39, true, false, false},
                        {40, true, true, false},   {49, true, true, false},  {50, true, true, true},
                        {53, true, true, true}};
  int fired = 0;
  for (const Step& s : steps) {
    while (fired < s.hits) {
      ShootAt(car);
      ++fired;
    }
    SCOPED_TRACE(testing::Message() << s.hits << " bullets");
    // The count stops at kExplodeHits, so the last row fires 53 bullets and still expects 50.
    EXPECT_EQ(car.HitCount(), std::min(s.hits, game::Npc_Car_Function::kExplodeHits));
    EXPECT_EQ(Shown(car.ExlosSmoke.Get()), s.smoke);
    EXPECT_EQ(Shown(car.ExplosFlamor.Get()), s.flames);
    EXPECT_EQ(car.IsDestroyed(), s.wreck);
    // The whole parts and the wrecked parts swap together: one set shows while the other is
    // hidden.
    for (const auto& part : car.DefaultObj) EXPECT_EQ(Shown(part.Get()), !s.wreck);
    for (const auto& part : car.DestroyedObj) EXPECT_EQ(Shown(part.Get()), s.wreck);
    EXPECT_EQ(kills, s.wreck ? 1 : 0);
  }
  EXPECT_TRUE(car.GetComponent<engine::Rigidbody>()->isKinematic) << "the wreck stays where it is";
  EXPECT_NE(car.transform().Find("CarExplosion(Clone)"), nullptr);
  // Destroying a wreck by another route must not add a second kill.
  car.DestroyWithBulletTank();
  EXPECT_EQ(kills, 1);

  // Switching the object off and on stands in for the traffic reusing the car, which must clear
  // the hits, the effects and the frozen body.
  car.gameObject().SetActive(false);
  car.gameObject().SetActive(true);
  EXPECT_EQ(car.HitCount(), 0);
  EXPECT_FALSE(car.IsDestroyed());
  EXPECT_FALSE(Shown(car.ExlosSmoke.Get()));
  EXPECT_FALSE(car.GetComponent<engine::Rigidbody>()->isKinematic);
  for (const auto& part : car.DefaultObj) EXPECT_TRUE(Shown(part.Get()));
  for (const auto& part : car.DestroyedObj) EXPECT_FALSE(Shown(part.Get()));
}

TEST_F(TrafficCarWreckTest, ABlastWithinEightMetresHurtsThePlayerAndTheWreckCountsWithThePolice) {
  ASSERT_TRUE(EnterCity());
  auto* player = engine::FindObjectOfType<game::PlayerAbillitys>();
  ASSERT_NE(player, nullptr) << "the seated character keeps its health";
  game::PoliceChaseV3* chase = game::PoliceChaseV3::Find();
  ASSERT_NE(chase, nullptr);
  // Four kills go straight to the chase, so the two wrecks below bring its count to 4 + 2 = 6.
  for (int i = 0; i < 4; ++i) chase->KillPeopoleCalled();
  const auto cars = Spawned<game::Npc_Car_Function>();
  // Each case wrecks a car of its own.
  ASSERT_GE(cars.size(), 2u);
  struct Case {
    float metres;  // from the exploding car to the player's car
    float lost;    // health
  };
  const Case cases[] = {{6.f, game::Npc_Car_Function::kBlastDamage}, {9.f, 0.f}};
  for (size_t i = 0; i < 2; ++i) {
    game::Npc_Car_Function& car = *cars[i];
    SCOPED_TRACE(testing::Message() << cases[i].metres << " m");
    const Vec3 beside = car.transform().Position() + car.transform().Right() * cases[i].metres;
    Place(*Car(), beside + Vec3(0, 0.5f, 0), 0);
    // The frame runs before the health is read, so whatever the move itself costs is not charged
    // to the blast.
    runtime().RunFrames(1, kFrame);
    const float before = player->Health;
    game::DamageHit hit;
    hit.kind = game::DamageHit::Kind::Bullet;
    // The hits go directly to the car's object, with no bullet fired from its right, where the
    // player's car now stands.
    for (int shot = 0; shot < game::Npc_Car_Function::kExplodeHits; ++shot) game::DeliverHit(car.gameObject(), hit);
    ASSERT_TRUE(car.IsDestroyed());
    EXPECT_NEAR(before - player->Health, cases[i].lost, 1e-3f);
  }
  // This counter holds the two wrecks alone, without the four kills given to the chase by hand.
  EXPECT_EQ(kills, 2);
  EXPECT_EQ(chase->KilledPoliceCount(), 6);
  Run(1);
  EXPECT_EQ(chase->CurrentWantedLevel(), 1) << "the second wreck was the sixth kill";
  EXPECT_EQ(engine::FindObjectsOfType<game::Npc_PoliceMan>().size(), 3u) << "the first star's patrols";
}

}  // namespace

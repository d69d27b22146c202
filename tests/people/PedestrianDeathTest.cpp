// A pedestrian of the city's traffic shot with a pistol: it goes limp and falls, everyone
// else within 50 m runs while those farther keep walking, the death counts as one kill
// however often the body is hit, and the traffic takes the body back and brings the person
// out whole again.
#include <algorithm>
#include <cmath>

#include "character/combat/DamageReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/traffic/PedestrianWalker.h"
#include "tests/people/PeopleTest.h"
#include "world/people/Npc_Functions.h"
#include "world/people/PedestrianController.h"
#include "world/police/PoliceChaseV3.h"

namespace {

using engine::Vec3;

float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class PedestrianDeathTest : public PeopleTest {
 protected:
  // The person with the most others within 50 m.
  game::Npc_Functions* Victim() {
    game::Npc_Functions* best = nullptr;
    int most = -1;
    for (game::Npc_Functions* p : Spawned<game::Npc_Functions>()) {
      int near = 0;
      for (game::Npc_Functions* q : Spawned<game::Npc_Functions>())
        if (q != p && Flat(q->transform().Position(), p->transform().Position()) < 45.f) ++near;
      if (near > most) {
        most = near;
        best = p;
      }
    }
    return best;
  }
  static engine::Transform* Hips(game::Npc_Functions& person) { return &person.Hips->transform(); }
};

TEST_F(PedestrianDeathTest, AShotPedestrianFallsAndThoseWithinFiftyMetresRun) {
  ASSERT_TRUE(EnterCity());
  ASSERT_GE(Spawned<game::Npc_Functions>().size(), 20u);
  game::Npc_Functions* victim = Victim();
  ASSERT_NE(victim, nullptr);
  const Vec3 at = victim->transform().Position();
  const float standing = Hips(*victim)->Position().y;
  std::vector<game::PedestrianController*> near, far;
  for (game::PedestrianController* p : Spawned<game::PedestrianController>()) {
    if (&p->gameObject() == &victim->gameObject()) continue;
    const float d = Flat(p->transform().Position(), at);
    if (d < 48.f) near.push_back(p);
    if (d > 52.f) far.push_back(p);
  }
  ASSERT_FALSE(near.empty());
  ASSERT_FALSE(far.empty());

  const Vec3 chest = at + Vec3(0, 1.3f, 0);
  Shoot(chest + victim->transform().Forward() * 3.f, chest);
  ASSERT_TRUE(victim->IsDead());
  EXPECT_FALSE(victim->GetComponent<engine::Animator>()->Enabled());
  EXPECT_TRUE(victim->GetComponent<engine::Collider>()->isTrigger);
  EXPECT_EQ(kills, 1);
  for (game::PedestrianController* p : near) EXPECT_EQ(p->speedMultiplier, game::PedestrianController::kPanicMultiplier);
  for (game::PedestrianController* p : far) EXPECT_EQ(p->speedMultiplier, game::PedestrianController::kWalkMultiplier);

  // The panicking ones that are under way run: far faster than a walk.
  std::vector<Vec3> from;
  for (game::PedestrianController* p : near) from.push_back(p->transform().Position());
  Run(2);
  float fastest = 0;
  for (size_t i = 0; i < near.size(); ++i) fastest = std::max(fastest, Flat(near[i]->transform().Position(), from[i]) / 2);
  EXPECT_GT(fastest, 3.f) << "m/s of the fastest of " << near.size() << " near the shot";
  EXPECT_LT(Hips(*victim)->Position().y, standing - 0.4f) << "the body lies on the ground";

  // More hits on the body add no kill.
  game::DamageHit hit;
  hit.kind = game::DamageHit::Kind::Fist;
  game::DeliverHit(victim->gameObject(), hit);
  Shoot(chest + victim->transform().Right() * 3.f, Hips(*victim)->Position());
  EXPECT_EQ(kills, 1);
  const game::PoliceChaseV3* chase = game::PoliceChaseV3::Find();
  ASSERT_NE(chase, nullptr);
  EXPECT_EQ(chase->KilledPoliceCount(), 1) << "the police chase heard of the death once";

  Run(2.5f);
  // Let go by the traffic: lying where it fell until out of sight, or already taken back
  // and brought out again elsewhere.
  const bool letGo = !victim->GetComponent<engine::PedestrianWalker>()->Enabled();
  EXPECT_TRUE(letGo || !victim->IsDead());
  // Brought out again, the person is whole.
  victim->gameObject().SetActive(false);
  victim->gameObject().SetActive(true);
  EXPECT_FALSE(victim->IsDead());
  EXPECT_FALSE(victim->GetComponent<engine::Collider>()->isTrigger);
  EXPECT_TRUE(victim->GetComponent<engine::Animator>()->Enabled());
  EXPECT_EQ(victim->GetComponent<game::PedestrianController>()->speedMultiplier,
            game::PedestrianController::kWalkMultiplier);
}

}  // namespace

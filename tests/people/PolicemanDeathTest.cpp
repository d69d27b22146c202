// A policeman among the city's pedestrians, shot down with the pistol: his health bar over
// his head faces the player and empties shot by shot, he screams, the pedestrians within
// 50 m run while those farther keep walking, and his death counts as one kill.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "tests/people/PeopleTest.h"
#include "world/people/PedestrianController.h"
#include "world/police/Npc_PoliceMan.h"
#include "world/police/PoliceChaseV3.h"

namespace {

using engine::Vec3;

// Distance over the ground, ignoring height. Measured against the origin it gives a vector's
// horizontal length.
float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class PolicemanDeathTest : public PeopleTest {
 protected:
  // Where the most pedestrians are within 45 m.
  Vec3 Crowd() {
    // Stays at the origin if no pedestrian is out.
    Vec3 best(0.f);
    // Starting below zero lets the first pedestrian be chosen whatever the count; on a tie the
    // earlier one stays.
    int most = -1;
    for (game::PedestrianController* p : Spawned<game::PedestrianController>()) {
      int near = 0;
      // Each pedestrian also counts itself, which adds one to every total and leaves the ranking
      // unchanged.
      for (game::PedestrianController* q : Spawned<game::PedestrianController>())
        if (Flat(q->transform().Position(), p->transform().Position()) < 45.f) ++near;
      if (near > most) {
        most = near;
        best = p->transform().Position();
      }
    }
    return best;
  }
  void ShootAt(game::Npc_PoliceMan& cop) {
    // Read afresh for each shot, since Shoot runs frames in which he may move. The bullet starts 3
    // m to his right, level with the aim point 1.3 m above his position.
    const Vec3 chest = cop.transform().Position() + Vec3(0, 1.3f, 0);
    Shoot(chest + cop.transform().Right() * 3.f, chest);
  }
};

TEST_F(PolicemanDeathTest, HisBarEmptiesAndWhenHeFallsThePedestriansNearbyRun) {
  ASSERT_TRUE(EnterCity());
  // Set 1.5 m aside so that he does not stand inside the pedestrian whose position was picked.
  const Vec3 at = Crowd() + Vec3(1.5f, 0, 0);
  engine::GameObject* prototype = engine::Templates::Load("Characters/Policeman");
  ASSERT_NE(prototype, nullptr);
  engine::GameObject* man = engine::Instantiate(*prototype, at, engine::Quat(1, 0, 0, 0));
  man->SetActive(true);
  auto* cop = man->GetComponent<game::Npc_PoliceMan>();
  ASSERT_NE(cop, nullptr);
  engine::Slider* bar = cop->HealthSlider.Get();
  ASSERT_NE(bar, nullptr);
  Run(0.5f);
  EXPECT_EQ(bar->value(), cop->Health);
  EXPECT_EQ(bar->value(), bar->maxValue()) << "a new man's bar is full";

  // The bar's pivot faces the player's car about the vertical axis only.
  const engine::Transform& pivot = *man->transform().Find("HealthPivot");
  const Vec3 toPlayer = Car()->transform().Position() - pivot.Position();
  const Vec3 facing = pivot.Forward();
  EXPECT_NEAR(facing.y, 0.f, 1e-3f);
  // Cosine of the horizontal angle between the bar's facing and the player; above 0.999 means
  // within about 2.6 degrees.
  EXPECT_GT((facing.x * toPlayer.x + facing.z * toPlayer.z) / Flat(toPlayer, Vec3(0.f)), 0.999f);

  std::vector<game::PedestrianController*> near, far;
  for (game::PedestrianController* p : Spawned<game::PedestrianController>()) {
    const float d = Flat(p->transform().Position(), man->transform().Position());
    // People between 48 and 52 m go in neither list, because they could cross the 50 m line while
    // the shots are being fired.
    if (d < 48.f) near.push_back(p);
    if (d > 52.f) far.push_back(p);
  }
  ASSERT_FALSE(near.empty());
  ASSERT_FALSE(far.empty());

  const float full = cop->Health;
  ShootAt(*cop);
  // Exactly one hit's worth is gone, so a bullet that missed or counted twice would fail here.
  EXPECT_EQ(cop->Health, full - cop->DecraseHealth);
  EXPECT_EQ(bar->value(), cop->Health) << "one shot shows on his bar";
  for (game::PedestrianController* p : near)
    EXPECT_EQ(p->speedMultiplier, game::PedestrianController::kWalkMultiplier) << "a wounded man sends nobody running";

  // The limit ends the loop even if he never dies, and the assertion after it then reports that.
  for (int shot = 0; shot < 20 && !cop->IsDead(); ++shot) ShootAt(*cop);
  ASSERT_TRUE(cop->IsDead());
  EXPECT_EQ(bar->value(), 0.f);
  const game::PoliceChaseV3* chase = game::PoliceChaseV3::Find();
  ASSERT_NE(chase, nullptr);
  EXPECT_EQ(chase->KilledPoliceCount(), 1);
  // The lists were made before the first shot, so these are the same people who were seen still
  // walking after he was only wounded.
  for (game::PedestrianController* p : near) EXPECT_EQ(p->speedMultiplier, game::PedestrianController::kPanicMultiplier);
  for (game::PedestrianController* p : far) EXPECT_EQ(p->speedMultiplier, game::PedestrianController::kWalkMultiplier);

  auto* voice = man->GetComponent<engine::AudioSource>();
  ASSERT_NE(voice, nullptr);
  // The clip is already assigned at this point, before it is heard, so its name can be checked
  // during the delay.
  ASSERT_TRUE(voice->clip());
  EXPECT_NE(voice->clip()->Name().find("scream_man_"), std::string::npos) << voice->clip()->Name();
  EXPECT_FALSE(voice->IsPlaying()) << "the scream comes half a second after the fall";
  // Just past the half-second delay, so the scream has begun and is still sounding.
  Run(0.6f);
  EXPECT_TRUE(voice->IsPlaying());
}

}  // namespace

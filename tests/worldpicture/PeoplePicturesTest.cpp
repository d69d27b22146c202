// The city's people and traffic as the player sees them, through the real window: people
// crossing the street in front of the car, and a traffic car shot to a burning wreck.
// Needs a display (run under scripts/with-display.sh); skipped without one.
// RENDER_TEST_PICTURES=<folder> keeps the pictures there.
#include <gtest/gtest.h>

#include "engine/traffic/PedestrianWalker.h"
#include "engine/traffic/TrafficSpawner.h"
#include "tests/support/PictureTest.h"
#include "tests/world/CityRun.h"
#include "world/people/Npc_Car_Function.h"

namespace {

using engine::Vec3;

class PeoplePicturesTest : public PictureTest<CityRun> {
 protected:
  PeoplePicturesTest() : PictureTest("people", 1280, 720) {}

  engine::TrafficSpawner* Spawner() { return At("TrafficSpawner")->GetComponent<engine::TrafficSpawner>(); }
  // The player's car stopped `back` m short of `target`, looking at it along `along`.
  void LookAt(const Vec3& target, const Vec3& along, float back) {
    const Vec3 dir = engine::math::Normalized(Vec3(along.x, 0, along.z));
    Place(*Car(), {target.x - dir.x * back, 0.4f, target.z - dir.z * back}, engine::math::ToEuler(engine::math::LookRotation(dir)).y);
    Run(0.5f);
  }
};

TEST_F(PeoplePicturesTest, PeopleOnACrossingAndAWreckedCar) {
  ASSERT_TRUE(Enter());
  // Someone out on a crossing, or else at its kerb waiting to cross.
  const engine::PedestrianWalker* crossing = nullptr;
  for (int i = 0; i < 15 * 60 && (crossing == nullptr || !crossing->OnCrossing()); i += 10) {
    Run(10 * kFrame);
    for (engine::GameObject* o : Spawner()->Spawned())
      if (auto* w = o->GetComponent<engine::PedestrianWalker>(); w && o->ActiveInHierarchy() && (w->OnCrossing() || w->Waiting()))
        if (crossing == nullptr || w->OnCrossing()) crossing = w;
  }
  ASSERT_NE(crossing, nullptr);
  // From the kerb, down the street the person crosses.
  LookAt(crossing->transform().Position(), crossing->transform().Right(), 12);
  Picture("people_crossing.png");

  game::Npc_Car_Function* car = nullptr;
  for (engine::GameObject* o : Spawner()->Spawned())
    if (auto* c = o->GetComponent<game::Npc_Car_Function>(); c && o->ActiveInHierarchy()) car = c;
  ASSERT_NE(car, nullptr);
  for (int i = 0; i < game::Npc_Car_Function::kExplodeHits; ++i) car->ReceveBullet();
  ASSERT_TRUE(car->IsDestroyed());
  // From behind and to one side, so the player's car hides none of it.
  LookAt(car->transform().Position(), car->transform().Forward() + car->transform().Right() * 0.7f, 13);
  Picture("wrecked_car.png");
}

}  // namespace

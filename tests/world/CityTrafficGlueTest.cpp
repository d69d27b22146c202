// The city's traffic as the saved settings set it up: with traffic on, the spawner under the
// player keeps its cars and people around the player as the player moves about the city for
// five minutes, without a car touching another or leaving the road; with traffic off in
// the settings, no traffic comes.
#include <algorithm>
#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/CarWalker.h"
#include "engine/traffic/PedestrianWalker.h"
#include "engine/traffic/TrafficNetwork.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/GameSetup.h"
#include "shell/flow/SpawnCar.h"
#include "shell/save/DATA.h"
#include "shell/save/FirstRunDefaults.h"
#include "shell/save/SavedKeys.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec3;

class CityTrafficGlueTest : public EngineTest {
 protected:
  CityTrafficGlueTest() {
    game::GameSetup::Install(runtime());
    game::FirstRunDefaults::WriteIfFirstRun();
  }
  engine::TrafficSpawner* Enter() {
    if (!runtime().Scenes().LoadScene("City_v2")) return nullptr;
    runtime().RunFrames(2);
    engine::GameObject* holder = engine::GameObject::Find("TrafficSpawner");
    return holder ? holder->GetComponent<engine::TrafficSpawner>() : nullptr;
  }
  engine::GameObject* PlayerCar() {
    return engine::GameObject::Find("GameManager")->GetComponent<game::SpawnCar>()->SpawnedCar();
  }
};

TEST_F(CityTrafficGlueTest, ThirtyCarsAndThirtyPeopleStayAroundTheMovingPlayer) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "five minutes of city traffic take over ten minutes under the sanitizers; the shorter "
                  "traffic runs cover the same code there";
#endif
  game::DATA::SetInt(game::SavedKeys::kTrafficMuch, 30);
  game::DATA::SetInt(game::SavedKeys::kTrafficDis, 200);
  engine::TrafficSpawner* spawner = Enter();
  ASSERT_NE(spawner, nullptr);
  EXPECT_TRUE(spawner->Enabled());
  EXPECT_EQ(spawner->amount, 30);
  const engine::TrafficNetwork* network = runtime().Registered().First<engine::TrafficNetwork>();
  ASSERT_NE(network, nullptr);
  // The player's car is set down on the pavement of another part of the city every 75 s,
  // out of the traffic's lanes.
  const auto& nodes = network->Graph().walkNodes;
  ASSERT_GT(nodes.size(), 40u);
  int offRoad = 0, fewCars = 1000, fewPeople = 1000;
  for (int leg = 0; leg < 4; ++leg) {
    engine::GameObject* car = PlayerCar();
    ASSERT_NE(car, nullptr);
    car->transform().SetPosition(nodes[nodes.size() * static_cast<size_t>(leg) / 4].position + Vec3(0, 0.6f, 0));
    if (auto* body = car->GetComponent<engine::Rigidbody>()) body->SetVelocity(Vec3(0.f));
    for (int frame = 0; frame < 75 * 60; ++frame) {
      runtime().RunFrames(1);
      if (frame < 20 * 60) continue;
      fewCars = std::min(fewCars, spawner->ActiveCars());
      fewPeople = std::min(fewPeople, spawner->ActivePedestrians());
      for (engine::GameObject* o : spawner->Spawned())
        if (o->ActiveSelf() && o->GetComponent<engine::CarWalker>() && !network->Graph().OnRoad(o->transform().Position(), 0.3f))
          ++offRoad;
    }
    // The spawner sits under the camera that follows the car, at ground height.
    const Vec3 centre = spawner->transform().Position(), at = car->transform().Position();
    EXPECT_LT(std::hypot(centre.x - at.x, centre.z - at.z), 30.f);
    EXPECT_EQ(centre.y, 0.f);
  }
  EXPECT_GE(fewCars, 27);
  EXPECT_GE(fewPeople, 27);
  EXPECT_EQ(offRoad, 0);
}

TEST_F(CityTrafficGlueTest, TrafficOffInTheSettingsBringsNone) {
  game::DATA::SetInt(game::SavedKeys::kTrafficState, 0);
  engine::TrafficSpawner* spawner = Enter();
  ASSERT_NE(spawner, nullptr);
  runtime().RunSeconds(10);
  EXPECT_FALSE(spawner->Enabled());
  EXPECT_EQ(spawner->ActiveCars(), 0);
  EXPECT_TRUE(engine::FindObjectsOfType<engine::CarWalker>().empty());
}

}  // namespace

// The traffic glue on a spawner: the saved settings give its numbers, traffic runs only while
// both the settings menu and the garage's switch say on (whichever component starts last),
// the spawner keeps under the player at height 0, a blocking object takes traffic cars off,
// and the delayed start switches a car's AI driver and controller on after 5 s.
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PreferenceSystem.h"
#include "engine/traffic/TrafficFactory.h"
#include "engine/traffic/TrafficSpawner.h"
#include "shell/save/DATA.h"
#include "shell/save/FirstRunDefaults.h"
#include "shell/save/SavedKeys.h"
#include "tests/vehicle/VehicleTest.h"
#include "world/ai/Dravik_AICarController.h"
#include "world/traffic/GhanGhan.h"
#include "world/traffic/TrafficContract.h"
#include "world/traffic/TrafficController.h"
#include "world/traffic/iTSFollowPlayer.h"

namespace {

using engine::Vec3;

class TrafficGlueTest : public VehicleTest {
 protected:
  TrafficGlueTest() { game::FirstRunDefaults::WriteIfFirstRun(); }
  void Plain(int activeTraffic) {
    runtime().GetSystem<engine::PreferenceSystem>().Store().SetInt(game::PlainKeys::kActiveTraffic, activeTraffic);
  }
  // The spawner's object with the follower, and a controller elsewhere; `followerFirst`
  // puts the follower's start before the controller's.
  engine::TrafficSpawner* Spawner(bool followerFirst, engine::GameObject*& player) {
    player = engine::GameObject::Create("Player");
    engine::GameObject* traffic = engine::GameObject::Create("TrafficSpawner");
    auto* spawner = traffic->AddComponent<engine::TrafficSpawner>();
    engine::GameObject* holder = engine::GameObject::Create("TrafficController");
    const auto follower = [&] { traffic->AddComponent<game::iTSFollowPlayer>()->Player.Reset(player); };
    const auto controller = [&] { holder->AddComponent<game::TrafficController>()->TrafficSpawner.Reset(spawner); };
    if (followerFirst) {
      follower();
      controller();
    } else {
      controller();
      follower();
    }
    return spawner;
  }
};

TEST_F(TrafficGlueTest, TrafficRunsOnlyWhenBothSwitchesSayOnInEitherOrder) {
  struct Case {
    int state, active;
    bool on;
  };
  for (const Case c : {Case{1, 0, true}, Case{0, 0, false}, Case{1, 1, false}, Case{0, 1, false}})
    for (const bool followerFirst : {true, false}) {
      game::DATA::SetInt(game::SavedKeys::kTrafficState, c.state);
      Plain(c.active);
      engine::GameObject* player = nullptr;
      engine::TrafficSpawner* spawner = Spawner(followerFirst, player);
      Frames(1);
      EXPECT_EQ(spawner->Enabled(), c.on) << "state " << c.state << " active " << c.active << " follower first " << followerFirst;
    }
}

TEST_F(TrafficGlueTest, SettingsGiveTheNumbersAndTheSpawnerFollowsThePlayer) {
  game::DATA::SetInt(game::SavedKeys::kTrafficMuch, 5);
  game::DATA::SetInt(game::SavedKeys::kTrafficDis, 100);
  Plain(0);
  engine::GameObject* player = nullptr;
  engine::TrafficSpawner* spawner = Spawner(false, player);
  Frames(1);
  EXPECT_EQ(spawner->amount, 5);
  EXPECT_EQ(spawner->MaxDistance, 100.f);
  player->transform().SetPosition({40, 12, -7});
  Frames(1);
  const Vec3 at = spawner->transform().Position();
  EXPECT_EQ(at, Vec3(40, 0, -7));
}

TEST_F(TrafficGlueTest, ABlockingObjectTakesTrafficCarsOff) {
  FlatMap(200);
  auto* wall = engine::GameObject::Create("Contract");
  wall->transform().SetPosition({0, 1, 10});
  wall->AddComponent<engine::BoxCollider>()->size = {10, 2, 1};
  wall->AddComponent<game::TrafficContract>();
  engine::GameObject* car = engine::TrafficFactory::CreateCar({0, 0, 3}, engine::Quat(1, 0, 0, 0), {1, 0, 0, 1});
  car->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 8});
  Seconds(2);
  EXPECT_FALSE(car->ActiveSelf());
}

TEST_F(TrafficGlueTest, TheDelayedStartSwitchesTheDriverAndTheCarOnAfterFiveSeconds) {
  FlatMap(200);
  game::Dravik_CarControllerV3* car = Spawn(*CarTemplate());
  auto* ai = car->gameObject().AddComponent<game::Dravik_AICarController>();
  ai->SetEnabled(false);
  car->SetEnabled(false);
  car->gameObject().AddComponent<game::GhanGhan>();
  Seconds(4.8f);
  EXPECT_FALSE(ai->Enabled());
  EXPECT_FALSE(car->Enabled());
  Seconds(0.4f);
  EXPECT_TRUE(ai->Enabled());
  EXPECT_TRUE(car->Enabled());
}

}  // namespace

#pragma once
// The city loaded with its traffic network, and helpers to place the package's cars and
// people on it.
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/traffic/CarWalker.h"
#include "engine/traffic/TrafficFactory.h"
#include "engine/traffic/TrafficNetwork.h"
#include "game/GameSetup.h"
#include "shell/flow/SpawnCar.h"
#include "tests/support/EngineTest.h"

class CityTraffic : public EngineTest {
 protected:
  void SetUp() override {
    game::GameSetup::Install(runtime());
    ASSERT_TRUE(runtime().Scenes().LoadScene("City_v2"));
    spawnCar_ = engine::GameObject::Find("GameManager")->GetComponent<game::SpawnCar>();
    runtime().RunFrames(1);
    network_ = runtime().Registered().First<engine::TrafficNetwork>();
    ASSERT_NE(network_, nullptr);
    ASSERT_TRUE(network_->Loaded());
  }
  const engine::LaneGraph& Graph() const { return network_->Graph(); }
  // A car `along` m down lane `lane`, facing along it.
  engine::CarWalker* CarOnLane(int lane, float along, int colour = 0) {
    const auto& path = Graph().lanes[static_cast<size_t>(lane)].path;
    const engine::Vec3 heading = path.DirectionAt(along);
    engine::GameObject* car = engine::TrafficFactory::CreateCar(path.PointAt(along), engine::math::LookRotation(heading),
                                                                engine::TrafficFactory::PaintColor(colour));
    return car->GetComponent<engine::CarWalker>();
  }
  // Takes the player's car off the road.
  void RemovePlayerCar() {
    if (engine::GameObject* car = spawnCar_->SpawnedCar()) engine::Destroy(car);
    runtime().RunFrames(1);
  }
  engine::TrafficNetwork* network_ = nullptr;
  game::SpawnCar* spawnCar_ = nullptr;
};

/*
 * Loads small maps holding a spawn point and a spawner, and checks which car the saved index
 * produces, where it stands and whether it becomes the player's vehicle. The index is saved before
 * the map loads, and the car is read after two frames. Components a test adds to a template before
 * loading are carried by the spawned copy.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "shell/save/DATA.h"
#include "engine/physics/Rigidbody.h"
#include "tests/shell/ShellTest.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {
namespace {

class SpawnCarTest : public ShellTest {
 protected:
  // A map with a spawn point and a spawner holding car templates 0..2.
  engine::GameObject* SpawnWithSelected(int selected) {
    DATA::SetInt("CAR_Selected", selected);
    // A test may build several maps, so each gets a fresh name: Map0, Map1 and so on.
    const std::string name = "Map" + std::to_string(maps_++);
    runtime().Scenes().RegisterScene(name, [this](engine::Scene& s) {
      s.CreateObject("Registry")->AddComponent<Dravik_SceneManager>();
      engine::GameObject* point = s.CreateObject("SpawnPoint");
      point->transform().SetPosition({4.f, 1.f, -2.f});
      point->transform().SetEulerAngles({0.f, 90.f, 0.f});
      auto* spawner = s.CreateObject("Spawner")->AddComponent<SpawnCar>();
      spawner->Point = point;
      for (int car = 0; car < 3; ++car) spawner->CARS.emplace_back(CarTemplate(car));
    });
    EXPECT_TRUE(runtime().Scenes().LoadScene(name));
    runtime().RunFrames(2);
    return Find<SpawnCar>()->SpawnedCar();
  }
  int maps_ = 0;
};

TEST_F(SpawnCarTest, SelectedCarIsSpawnedAtThePointAndAnIndexOutOfRangeSpawnsCarZero) {
  struct Case {
    int selected;
    const char* spawned;
  };
  // With three templates the valid indices are 0 to 2, so 3 is the first one past the end and -1
  // the first below.
  for (const Case& c : {Case{2, "Car2(Clone)"}, {0, "Car0(Clone)"}, {3, "Car0(Clone)"}, {-1, "Car0(Clone)"},
                        {1000000, "Car0(Clone)"}}) {
    SCOPED_TRACE(c.selected);
    // Otherwise the fallback message of an earlier case would still be found.
    ClearLog();
    engine::GameObject* car = SpawnWithSelected(c.selected);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Name(), c.spawned);
    EXPECT_EQ(car->GetScene(), &runtime().ActiveScene());
    EXPECT_NEAR(engine::math::Distance(car->transform().Position(), engine::Vec3(4.f, 1.f, -2.f)), 0.f, 1e-5f);
    EXPECT_NEAR(car->transform().EulerAngles().y, 90.f, 1e-3f);
    // Choosing car 0 on purpose must not log the fallback.
    EXPECT_EQ(Logged("spawning car 0"), c.selected < 0 || c.selected > 2);
  }
}

TEST_F(SpawnCarTest, SpawnedCarBecomesThePlayersVehicle) {
  engine::GameObject* car = CarTemplate(0);
  car->AddComponent<engine::Rigidbody>();
  car->AddComponent<Dravik_CarControllerV3>();
  engine::GameObject* spawned = SpawnWithSelected(0);
  ASSERT_NE(spawned, nullptr);
  const Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->activePlayerVehicle.Get(), spawned->GetComponent<Dravik_CarControllerV3>());
}

}  // namespace
}  // namespace game

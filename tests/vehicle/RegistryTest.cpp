/*
 * Checks the bookkeeping of the car registry, a single scene object that is created when first
 * asked for. Cars enter and leave its list as they are spawned and destroyed, and it holds a
 * pointer to the player's car that must not outlive that car. The tests run frames between an
 * action and the list checks. The last ones cover finding the registry itself and the time scale
 * it controls.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "tests/vehicle/VehicleTest.h"

namespace {

using game::Dravik_CarControllerV3;
using game::Dravik_SceneManager;

class RegistryTest : public VehicleTest {
 protected:
  RegistryTest() { FlatMap(); }
};

TEST_F(RegistryTest, NamesTheSpawnedPlayerCarAndDropsItWhenDestroyed) {
  Dravik_CarControllerV3* tmpl = CarTemplate();
  Dravik_CarControllerV3* car = game::Dravik::SpawnDravik(*tmpl, {0, 0.45f, 0}, {1, 0, 0, 0}, true, true, true);
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->engineRunning);
  EXPECT_FALSE(car->IsStartingEngine());
  Dravik_SceneManager* registry = Dravik_SceneManager::Instance();
  EXPECT_EQ(registry->gameObject().Name(), "_DravikSceneManager");
  EXPECT_EQ(registry->activePlayerVehicle.Get(), car);
  // The player pointer is already set when SpawnDravik returns, while the list is read after one
  // frame.
  Frames(1);
  ASSERT_EQ(registry->allVehicles.size(), 1u);
  EXPECT_EQ(registry->allVehicles[0].Get(), car);

  // A second car announced twice is listed once and, registering every car, becomes the player's.
  Dravik_CarControllerV3* second = Spawn(*tmpl, {10, 0.45f, 0});
  Frames(1);
  second->gameObject().SetActive(false);
  second->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(registry->allVehicles.size(), 2u);
  EXPECT_EQ(registry->activePlayerVehicle.Get(), second);

  engine::Destroy(&second->gameObject());
  Frames(1);
  ASSERT_EQ(registry->allVehicles.size(), 1u);
  EXPECT_EQ(registry->allVehicles[0].Get(), car);
  // The registry does not fall back to the first car, though that one is still listed.
  EXPECT_EQ(registry->activePlayerVehicle.Get(), nullptr);

  registry->RegisterPlayer(car, true, false);
  // The last flag is the engine state: passing false stops an engine that was running since the
  // spawn.
  EXPECT_FALSE(car->engineRunning);
  registry->DeRegisterPlayer();
  EXPECT_FALSE(car->canControl);
  EXPECT_EQ(registry->activePlayerVehicle.Get(), nullptr);
}

TEST_F(RegistryTest, ADisabledAndReEnabledRegistryStillHearsNewCars) {
  Dravik_SceneManager* registry = Dravik_SceneManager::Instance();
  registry->SetEnabled(false);
  Dravik_CarControllerV3* unheard = Spawn(*CarTemplate());
  Frames(1);
  EXPECT_TRUE(registry->allVehicles.empty());
  // Switching back on does not search for cars missed meanwhile, so the list holds one entry, the
  // car spawned afterwards.
  registry->SetEnabled(true);
  Dravik_CarControllerV3* heard = Spawn(*CarTemplate(), {10, 0.45f, 0});
  Frames(1);
  ASSERT_EQ(registry->allVehicles.size(), 1u);
  EXPECT_EQ(registry->allVehicles[0].Get(), heard);
  EXPECT_NE(registry->activePlayerVehicle.Get(), unheard);
}

TEST_F(RegistryTest, LookupFindsTheRegistrySwitchedOffAndFollowsItsDestruction) {
  Dravik_SceneManager* first = Dravik_SceneManager::Instance();
  EXPECT_EQ(Dravik_SceneManager::Find(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Dravik_SceneManager::Find(), first);
  EXPECT_EQ(Dravik_SceneManager::Instance(), first);  // no second registry
  first->SetEnabled(true);
  first->gameObject().SetActive(false);
  EXPECT_EQ(Dravik_SceneManager::Instance(), first);
  first->gameObject().SetActive(true);
  engine::Destroy(&first->gameObject());
  Frames(1);
  // Find reports a destroyed registry as null and creates nothing; the Instance call below builds
  // the replacement, and both lookups must then agree on it.
  EXPECT_EQ(Dravik_SceneManager::Find(), nullptr);
  Dravik_SceneManager* second = Dravik_SceneManager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Dravik_SceneManager::Find(), second);
  EXPECT_EQ(engine::FindObjectOfType<Dravik_SceneManager>(), second);
}

TEST_F(RegistryTest, SlowMotionWhileItsKeyIsHeld) {
  Dravik_SceneManager::Instance();
  Frames(1);
  Key(engine::KeyCode::G, true);
  Frames(2);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  Key(engine::KeyCode::G, false);
  Frames(2);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
}

}  // namespace

// Every drivable map loads from data and has its spawn points on drivable ground.
#include <filesystem>
#include <string>

#include "engine/assets/MapBundle.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PreferenceSystem.h"
#include "engine/ui/Button.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "shell/LoadingScript.h"
#include "shell/SpawnCar.h"
#include "tests/content/ContentTest.h"

namespace {

// Each spawn point stands just above a collider, so a car put there drops onto ground.
void ExpectSpawnPointsOnGround() {
  engine::GameObject* spawns = engine::GameObject::Find("SpawnPoints");
  ASSERT_NE(spawns, nullptr);
  ASSERT_NE(spawns->transform().Find("SpawnPoint"), nullptr) << "the car's spawn point is missing";
  for (engine::Transform* point : spawns->transform().Children()) {
    const engine::Vec3 p = point->Position();
    // The first static collider below: the map's own car may already stand there.
    engine::RaycastHit hit;
    bool ground = false;
    for (const auto& h : engine::Physics::RaycastAll(p + engine::Vec3(0, 1, 0), engine::Vec3(0, -1, 0), 3)) {
      if (h.rigidbody || h.collider->isTrigger) continue;
      hit = h;
      ground = true;
      break;
    }
    ASSERT_TRUE(ground) << point->gameObject().Name() << " has no ground below it";
    EXPECT_NEAR(hit.point.y, p.y - 0.3f, 0.2f) << point->gameObject().Name();
    EXPECT_GT(hit.normal.y, 0.99f) << point->gameObject().Name() << " is not on level ground";
  }
}

class MapScenes : public ContentTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MapScenes, LoadWithSpawnPointsOnLevelGround) {
  LoadScene(GetParam());
  ExpectSpawnPointsOnGround();
}

INSTANTIATE_TEST_SUITE_P(Maps, MapScenes, ::testing::Values("City_v2", "Airport", "Parking"));

TEST_F(ContentTest, ChalosMapLoadsFromItsBundleInTheMapsFolder) {
  const auto shipped = Generated("bundles/chalosmap.orbisk");
  ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
  std::filesystem::create_directories(dataDir() / engine::MapBundle::kMapsFolder);
  std::filesystem::copy_file(shipped, dataDir() / engine::MapBundle::kMapsFolder / "chalosmap.orbisk");
  auto load = engine::MapBundle::LoadFromMapsAsync("chalosmap.orbisk");
  for (int frame = 0; frame < 300 && !load->isDone; ++frame) runtime().RunFrames(1);
  ASSERT_TRUE(load->isDone);
  ASSERT_NE(load->bundle, nullptr) << load->error;
  EXPECT_EQ(load->bundle->Name(), "chalosmap");
  LoadScene("chalosmap");
  ExpectSpawnPointsOnGround();
}

}  // namespace

namespace {

// A first run as the player sees it: the loader brings up the garage, its start button
// opens the city, and the selected car appears at the city's spawn point.
TEST_F(ContentTest, LoaderOpensTheGarageWhoseStartButtonOpensTheCityWithTheCar) {
  runtime().GetSystem<engine::PreferenceSystem>();
  LoadScene("Loading");
  for (int frame = 0; frame < 600 && runtime().Scenes().ActiveSceneName() != "Garage"; ++frame) runtime().RunFrames(1);
  ASSERT_EQ(runtime().Scenes().ActiveSceneName(), "Garage");
  runtime().RunFrames(2);
  auto* loader = engine::FindObjectOfType<game::LoadingScript>();
  ASSERT_NE(loader, nullptr);
  ASSERT_NE(loader->Audio.Get(), nullptr);
  ASSERT_TRUE(loader->Audio->clip());
  EXPECT_EQ(loader->Audio->clip()->Name(), "menu_music");
  EXPECT_TRUE(loader->Audio->IsPlaying()) << "the garage has its menu music";
  engine::GameObject* start = engine::GameObject::Find("StartButton");
  ASSERT_NE(start, nullptr);
  start->GetComponent<engine::Button>()->onClick.Invoke();
  for (int frame = 0; frame < 600 && runtime().Scenes().ActiveSceneName() != "City_v2"; ++frame) runtime().RunFrames(1);
  ASSERT_EQ(runtime().Scenes().ActiveSceneName(), "City_v2");
  runtime().RunFrames(2);
  auto* spawner = engine::FindObjectOfType<game::SpawnCar>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(spawner->SpawnedCar(), nullptr);
  EXPECT_TRUE(spawner->SpawnedCar()->CompareTag("Player"));
}

}  // namespace

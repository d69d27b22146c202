// Every drivable map loads from data and has its spawn points on drivable ground.
#include <filesystem>
#include <string>

#include "engine/assets/MapBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/content/ContentTest.h"

namespace {

// Each spawn point stands just above a collider, so a car put there drops onto ground.
void ExpectSpawnPointsOnGround() {
  engine::GameObject* spawns = engine::GameObject::Find("SpawnPoints");
  ASSERT_NE(spawns, nullptr);
  ASSERT_NE(spawns->transform().Find("SpawnPoint"), nullptr) << "the car's spawn point is missing";
  for (engine::Transform* point : spawns->transform().Children()) {
    const engine::Vec3 p = point->Position();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(p + engine::Vec3(0, 1, 0), engine::Vec3(0, -1, 0), hit, 3))
        << point->gameObject().Name() << " has no ground below it";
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

/*
 * Checks a height-field collider by ray casts, by bodies lying and rolling on it, by the texture
 * weights under a wheel and by feeding it unusable data. The fixture builds one sloping terrain
 * for each test and keeps both the data and the collider, so a test can compare what physics
 * reports with what the data holds. The expected surface height comes from a formula of its own,
 * not from the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/physics/TestCar.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace physics_test;

namespace {

// A 40 m × 40 m terrain at (−20, 0, −20) rising along x from 0 to 4 m (heights 0..0.4 of
// 10 m), sampled 9 × 9, with two texture layers: asphalt (0) on the left half, sand (1) on
// the right.
class TerrainTest : public EngineTest {
 protected:
  TerrainTest() {
    data = std::make_shared<TerrainData>();
    data->size = {40, 10, 40};
    std::vector<float> heights;
    for (int z = 0; z < 9; ++z) {
      // Samples go in row by row with x running fastest, as fractions of `size.y`: the last column
      // is 0.4 × 10 m = 4 m.
      for (int x = 0; x < 9; ++x) heights.push_back(0.4f * x / 8.f);
    }
    data->SetHeights(9, heights);
    // Two cells along x, one along z, two layers; the weights of a cell lie side by side, so {1,
    // 0} is the left cell.
    data->SetAlphamaps(2, 1, 2, {1, 0, 0, 1});
    GameObject* object = GameObject::Create("Terrain");
    object->transform().SetPosition({-20, 0, -20});
    collider = object->AddComponent<TerrainCollider>();
    collider->terrainData = data;
  }
  // Surface height at a world x: 10 gives 30 / 40 · 4 = 3 m.
  static float Height(float worldX) { return (worldX + 20) / 40 * 4; }

  std::shared_ptr<TerrainData> data;
  TerrainCollider* collider;
};

}  // namespace

TEST_F(TerrainTest, RaysFindTheHeightField) {
  for (float x : {-20.f, -7.3f, 0.f, 12.5f, 19.9f}) {
    SCOPED_TRACE(x);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({x, 50, 3.3f}, {0, -1, 0}, hit, 100));
    EXPECT_EQ(hit.collider, collider);
    EXPECT_NEAR(hit.point.y, Height(x), 1e-3f);
    EXPECT_NEAR(hit.normal.x, -0.1f / std::sqrt(1.01f), 1e-3f);  // slope 4 m in 40 m
    // The sampler takes fractions of the terrain's size. Any z fraction would do, as the height
    // depends on x alone.
    EXPECT_NEAR(data->GetInterpolatedHeight((x + 20) / 40, 0.4f), Height(x), 1e-3f);
  }
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({25, 50, 0}, {0, -1, 0}, hit, 100));  // beyond its edge
}

TEST_F(TerrainTest, BodiesRestAndRollOnIt) {
  Rigidbody* ball = DynamicSphere("Ball", {10, Height(10) + 2, 0});
  Rigidbody* crate = DynamicBox("Crate", {-10, Height(-10) + 2, 0});
  auto* rough = crate->GetComponent<BoxCollider>();
  rough->sharedMaterial = std::make_shared<PhysicMaterial>();
  rough->sharedMaterial->dynamicFriction = 1;
  runtime().RunSeconds(3.f);
  EXPECT_LT(ball->transform().Position().x, 9.f);  // rolled downhill: 5/7·g·sin θ ≈ 0.7 m/s²
  EXPECT_NEAR(crate->transform().Position().y, Height(crate->transform().Position().x) + 0.5f, 0.1f);
}

TEST_F(TerrainTest, LayerWeightsTellTheGroundUnderAWheel) {
  TestCar car = MakeTestCar({10, Height(10), 0}, math::Euler(0, 0, -std::atan(0.1f) * math::kRad2Deg));
  car.driver->step = [&] { car.Brake(2000, 2000); };
  runtime().RunSeconds(1.f);
  WheelHit hit;
  ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
  ASSERT_EQ(hit.collider, collider);
  // Game code turns the contact into an alpha-map cell and reads its weights.
  auto* terrain = static_cast<TerrainCollider*>(hit.collider);
  // Subtracting the position is enough because the terrain is neither rotated nor scaled, and its
  // position is its low corner.
  const Vec3 local = hit.point - terrain->transform().Position();
  // The front left wheel stands near x = 9.2: 29.2 / 40 · 2 = 1.46, cut to cell 1, the sand.
  const int cx = static_cast<int>(local.x / terrain->terrainData->size.x * terrain->terrainData->AlphamapWidth());
  const int cz = static_cast<int>(local.z / terrain->terrainData->size.z * terrain->terrainData->AlphamapHeight());
  EXPECT_EQ(terrain->terrainData->GetAlphamaps(cx, cz, 1, 1), (std::vector<float>{0, 1}));
  EXPECT_EQ(data->GetAlphamaps(0, 0, 2, 1), (std::vector<float>{1, 0, 0, 1}));
  EXPECT_EQ(data->AlphamapWeight(5, 0, 0), 0.f);  // outside the map
}

TEST_F(TerrainTest, BadDataIsRefusedWithALogLine) {
  auto bad = std::make_shared<TerrainData>();
  // A resolution of 3 needs nine samples; the refused call leaves the resolution at 0.
  bad->SetHeights(3, {0, 0.5f});
  EXPECT_TRUE(Logged("do not fill"));
  EXPECT_EQ(bad->HeightmapResolution(), 0);
  bad->SetAlphamaps(2, 2, 3, {1, 0});
  EXPECT_EQ(bad->AlphamapLayers(), 0);
  // The count fits here, so the values are repaired instead: NaN becomes 0 and the rest are
  // clamped to 0..1.
  bad->SetHeights(2, {std::numeric_limits<float>::quiet_NaN(), 2, -1, 0.5f});
  EXPECT_EQ(bad->Heights(), (std::vector<float>{0, 1, 0, 0.5f}));
  // A collider without data collides with nothing and says why.
  GameObject* empty = GameObject::Create("Empty");
  empty->AddComponent<TerrainCollider>();
  runtime().RunFrames(2, 0.02f);
  EXPECT_TRUE(Logged("has no height field"));
}

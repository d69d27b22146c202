// Which surface a wheel stands on and what it does to the tyre: a collider's physic
// material names it, a terrain names it by the texture layer under the wheel, anything
// else is the first surface; the rear tyres lose side grip under the handbrake.
#include <memory>
#include <vector>

#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/settings/Dravik_GroundMaterials.h"

namespace {

using engine::Vec3;
using game::Dravik_GroundMaterials;

constexpr int kSurfaces = 3;

class GroundMaterialsTest : public VehicleTest {
 protected:
  GroundMaterialsTest() {
    ground = std::make_shared<Dravik_GroundMaterials>();
    for (int i = 0; i < kSurfaces; ++i) {
      auto& surface = ground->frictions.emplace_back();
      surface.groundMaterial = std::make_shared<engine::PhysicMaterial>();
      surface.sidewaysStiffness = 1.f - 0.2f * static_cast<float>(i);
      surface.damp = static_cast<float>(i);
    }
    terrainMaterial = std::make_shared<engine::PhysicMaterial>();
    ground->useTerrainSplatMapForGroundFrictions = true;
    ground->terrainPhysicMaterial = terrainMaterial;
    Dravik_GroundMaterials::SetInstance(ground);
  }
  // A car standing at `at` with its inputs in the test's hands and a touch of steering, so
  // that it is never parked and its wheels take every step.
  game::Dravik_CarControllerV3* CarOn(const Vec3& at) {
    game::Dravik_CarControllerV3* car = Spawn(*CarTemplate(), at);
    car->externalController = true;
    car->steerInput = 0.05f;
    Frames(30);
    return car;
  }
  std::shared_ptr<Dravik_GroundMaterials> ground;
  std::shared_ptr<engine::PhysicMaterial> terrainMaterial;
};

TEST_F(GroundMaterialsTest, ColliderMaterialNamesTheSurfaceAndSetsTheTyre) {
  struct Case {
    const char* what;
    std::shared_ptr<engine::PhysicMaterial> material;
    int surface;
  };
  const Case cases[] = {
      {"first surface", ground->frictions[0].groundMaterial.Shared(), 0},
      {"third surface", ground->frictions[2].groundMaterial.Shared(), 2},
      {"a material not in the list", std::make_shared<engine::PhysicMaterial>(), 0},
      {"no material", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* slab = engine::GameObject::Create("Slab");
    slab->transform().SetPosition({0, -0.5f, 0});
    auto* box = slab->AddComponent<engine::BoxCollider>();
    box->size = {50, 1, 50};
    box->sharedMaterial = c.material;
    game::Dravik_CarControllerV3* car = CarOn({0, 0.45f, 0});
    game::Dravik_WheelCollider& wheel = *car->FrontLeftWheelCollider.Get();
    EXPECT_EQ(wheel.GroundMaterialIndex(), c.surface);
    const engine::WheelCollider& tyre = *wheel.wheelCollider();
    EXPECT_FLOAT_EQ(tyre.sidewaysFriction.stiffness, 1.5f * ground->frictions[c.surface].sidewaysStiffness);
    EXPECT_FLOAT_EQ(tyre.wheelDampingRate, 1.f + ground->frictions[c.surface].damp) << "the tyre's own 1 plus the surface's";
    runtime().Destroy(&car->gameObject());
    runtime().Destroy(slab);
    Frames(1);
  }
}

TEST_F(GroundMaterialsTest, TerrainLayerUnderTheWheelNamesTheSurface) {
  // A flat 40 m terrain of 2 × 2 cells of 20 m: layer 1 alone, layers 0 and 2 (the last
  // wins), a layer beyond the surfaces (the first surface) and no layer at all.
  auto data = std::make_shared<engine::TerrainData>();
  data->size = {40, 10, 40};
  data->SetHeights(2, {0, 0, 0, 0});
  constexpr int kLayers = 4;
  std::vector<float> weights(2 * 2 * kLayers, 0.f);
  const auto weight = [&](int x, int z, int layer) -> float& { return weights[(z * 2 + x) * kLayers + layer]; };
  weight(0, 0, 1) = 1;
  weight(1, 0, 0) = 0.5f;
  weight(1, 0, 2) = 0.5f;
  weight(0, 1, 3) = 1;
  data->SetAlphamaps(2, 2, kLayers, weights);
  auto* object = engine::GameObject::Create("Terrain");
  object->transform().SetPosition({-20, 0, -20});
  auto* terrain = object->AddComponent<engine::TerrainCollider>();
  terrain->terrainData = data;
  terrain->sharedMaterial = terrainMaterial;
  struct Case {
    Vec3 at;
    int surface;
  };
  for (const Case& c : {Case{{-10, 0.45f, -10}, 1}, Case{{10, 0.45f, -10}, 2}, Case{{-10, 0.45f, 10}, 0},
                        Case{{10, 0.45f, 10}, 0}}) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.z);
    game::Dravik_CarControllerV3* car = CarOn(c.at);
    EXPECT_EQ(car->FrontLeftWheelCollider->GroundMaterialIndex(), c.surface);
    runtime().Destroy(&car->gameObject());
    Frames(1);
  }
}

TEST_F(GroundMaterialsTest, HandbrakeTakesSideGripFromTheRearTyresOnly) {
  FlatMap();
  game::Dravik_CarControllerV3* car = CarOn({0, 0.45f, 0});
  car->handbrakeInput = 0.8f;
  Frames(5);
  for (const auto* wheel : {&car->FrontLeftWheelCollider, &car->FrontRightWheelCollider}) {
    EXPECT_FLOAT_EQ((*wheel)->wheelCollider()->sidewaysFriction.stiffness, 1.5f * (*wheel)->tractionFactor);
  }
  for (const auto* wheel : {&car->RearLeftWheelCollider, &car->RearRightWheelCollider}) {
    EXPECT_FLOAT_EQ((*wheel)->wheelCollider()->sidewaysFriction.stiffness, 0.75f * 1.5f);
  }
}

}  // namespace

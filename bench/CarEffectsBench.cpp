// What a car's damage and lamps cost: one dent of a 5,000-vertex body (new positions,
// normals and bounds), and one fixed step with its frame of 30 garage cars on a flat test
// map, with their lamps switched off (/0) and with every lamp working (/1: low beams,
// hazard indicators, braking); the difference is what the lamps take.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameSetup.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/damage/DeformableMesh.h"
#include "vehicle/lights/Dravik_Light.h"
#include "vehicle/registry/Dravik.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace {

constexpr float kStep = 0.02f;  // s, the settings' physics step

// A 50 x 100 grid of vertices over a 1.8 x 4.4 m panel, as finely divided as a car body.
std::shared_ptr<engine::Mesh> Panel() {
  constexpr int kColumns = 50, kRows = 100;
  std::vector<engine::Vec3> vertices;
  for (int z = 0; z < kRows; ++z) {
    for (int x = 0; x < kColumns; ++x) vertices.emplace_back(x * 1.8f / (kColumns - 1) - 0.9f, 0.f, z * 4.4f / (kRows - 1) - 2.2f);
  }
  std::vector<uint32_t> triangles;
  for (int z = 0; z + 1 < kRows; ++z) {
    for (int x = 0; x + 1 < kColumns; ++x) {
      const auto at = [](int cx, int cz) { return static_cast<uint32_t>(cz * kColumns + cx); };
      triangles.insert(triangles.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
    }
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateNormals();
  return mesh;
}

void BM_DentFiveThousandVertexBody(benchmark::State& state) {
  engine::Runtime runtime;
  auto* body = engine::GameObject::Create("Body");
  body->AddComponent<engine::MeshFilter>()->SetMesh(Panel());
  body->AddComponent<engine::MeshRenderer>();
  game::DeformableMesh panel;
  panel.Bind(*body->GetComponent<engine::MeshFilter>());
  // The four corners of a bumper meeting a wall, as the physics reports them.
  const std::vector<engine::Vec3> contacts = {{-0.8f, 0.1f, 2.2f}, {0.8f, 0.1f, 2.2f}, {-0.8f, -0.1f, 2.2f},
                                              {0.8f, -0.1f, 2.2f}};
  game::DeformableMesh::Dent dent;
  dent.impulse = {0, 0, -0.01f};
  dent.strength = 1;
  dent.radius = 1.2f;  // the largest the settings allow
  dent.maximum = 1.2f;
  for (auto _ : state) benchmark::DoNotOptimize(panel.Deform(contacts, dent));
  state.counters["vertices"] = static_cast<double>(panel.Undeformed().size());
}
BENCHMARK(BM_DentFiveThousandVertexBody)->Unit(benchmark::kMillisecond);

void BM_ThirtyGarageCarsWithLampsOneFixedStep(benchmark::State& state) {
  engine::Runtime runtime;
  game::GameSetup::Install(runtime);
  game::Dravik_Settings::Instance()->controllerType = game::Dravik_Settings::ControllerType::Custom;
  auto* ground = engine::GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->size = {2000, 1, 2000};
  const engine::GameObject* prototype = engine::Templates::Load("Cars/Car0");
  if (prototype == nullptr) {
    state.SkipWithError("no generated car");
    return;
  }
  const auto& carTemplate = *prototype->GetComponent<game::Dravik_CarControllerV3>();
  for (int i = 0; i < 30; ++i) {
    const engine::Vec3 place{(i % 6) * 60.f - 150.f, 0.5f, (i / 6) * 60.f - 120.f};
    game::Dravik_CarControllerV3* car =
        game::Dravik::SpawnDravik(carTemplate, place, engine::Quat(1, 0, 0, 0), false, true, true);
    car->lowBeamHeadLightsOn = true;
    car->indicatorsOn = game::Dravik_CarControllerV3::IndicatorsOn::All;
    car->gasInput = 0.5f;
    car->steerInput = 0.6f;
    car->brakeInput = i % 2 == 0 ? 0.f : 0.3f;
    if (state.range(0) == 0) {
      for (auto* lamp : car->GetComponentsInChildren<game::Dravik_Light>()) lamp->SetEnabled(false);
    }
  }
  for (int i = 0; i < 150; ++i) runtime.Tick(kStep);  // under way, every car awake
  for (auto _ : state) runtime.Tick(kStep);
}
BENCHMARK(BM_ThirtyGarageCarsWithLampsOneFixedStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

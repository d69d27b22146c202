// What the handling assists and the ground contact cost: one fixed step with its frame of
// 30 test cars (few parts, so the wheels' share shows) circling at part throttle on a test map of asphalt and grass, with the
// assists and the surfaces off (/0) and with every assist, the surfaces, their dust, skid
// sound and skid marks (/1); and one rebuild of the skid-mark mesh with its full ring of
// 1,024 sections.
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameSetup.h"
#include "tests/vehicle/TestCarTemplate.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/fx/Dravik_Skidmarks.h"
#include "vehicle/registry/Dravik.h"
#include "vehicle/settings/Dravik_GroundMaterials.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace {

constexpr float kStep = 0.02f;  // s, the settings' physics step

void Slab(const std::string& surface, float x) {
  auto* ground = engine::GameObject::Create(surface);
  ground->transform().SetPosition({x, -0.5f, 0});
  auto* box = ground->AddComponent<engine::BoxCollider>();
  box->size = {1000, 1, 2000};
  box->sharedMaterial = engine::Resources::Load<engine::PhysicMaterial>("PhysicMaterials/" + surface);
}

void BM_ThirtyCarsWithAssistsOnTheirGroundOneFixedStep(benchmark::State& state) {
  engine::Runtime runtime;
  game::GameSetup::Install(runtime);
  const bool everything = state.range(0) == 1;
  game::Dravik_Settings* settings = game::Dravik_Settings::Instance();
  settings->controllerType = game::Dravik_Settings::ControllerType::Custom;
  if (!everything) {
    settings->dontUseSkidmarks = true;
    settings->dontUseAnyParticleEffects = true;
    game::Dravik_GroundMaterials::SetInstance(std::make_shared<game::Dravik_GroundMaterials>());
  }
  Slab("Asphalt", -500);
  Slab("Grass", 500);
  const game::Dravik_CarControllerV3& carTemplate = *vehicle_test::MakeCarTemplate(runtime.TemplateStore());
  for (int i = 0; i < 30; ++i) {
    const engine::Vec3 place{(i % 6) * 60.f - 150.f, 0.45f, (i / 6) * 60.f - 120.f};
    game::Dravik_CarControllerV3* car =
        game::Dravik::SpawnDravik(carTemplate, place, engine::Quat(1, 0, 0, 0), false, true, true);
    car->gasInput = 0.6f;
    car->steerInput = 0.7f;
    if (!everything) {
      car->ABS = car->TCS = car->ESP = car->steeringHelper = car->tractionHelper = car->applyCounterSteering = false;
      car->antiRollFrontHorizontal = car->antiRollRearHorizontal = car->antiRollVertical = 0;
    }
  }
  for (int i = 0; i < 150; ++i) runtime.Tick(kStep);  // under way, every car awake
  for (auto _ : state) runtime.Tick(kStep);
}
BENCHMARK(BM_ThirtyCarsWithAssistsOnTheirGroundOneFixedStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SkidmarksRebuildFullRing(benchmark::State& state) {
  engine::Runtime runtime;
  auto* holder = engine::GameObject::Create("Skidmarks");
  holder->AddComponent<engine::MeshFilter>();
  holder->AddComponent<engine::MeshRenderer>();
  auto* marks = holder->AddComponent<game::Dravik_Skidmarks>();
  // Eight trails side by side, 0.5 m between their sections.
  int last[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  int step = 0;
  const auto add = [&] {
    const int trail = step % 8;
    last[trail] = marks->AddSkidMark({trail * 2.f, 0, 0.5f * static_cast<float>(step / 8)}, {0, 1, 0}, 0.8f, last[trail]);
    ++step;
  };
  while (step < marks->maxMarks) add();
  for (auto _ : state) {
    add();
    marks->RebuildMesh();
  }
  state.counters["sections"] = marks->maxMarks;
  state.counters["vertices"] = marks->MarksMesh()->VertexCount();
}
BENCHMARK(BM_SkidmarksRebuildFullRing)->Unit(benchmark::kMillisecond);

}  // namespace

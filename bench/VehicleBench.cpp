// One fixed step of 30 driven cars (controller, wheels and the physics step under them) on
// a flat test map, each circling at part throttle.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/vehicle/TestCarTemplate.h"
#include "vehicle/registry/Dravik.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace {

constexpr int kCars = 30;
constexpr float kStep = 0.02f;  // s, the settings' physics step

void BM_ThirtyCarsOneFixedStep(benchmark::State& state) {
  engine::Runtime runtime;
  engine::PhysicsWorld::Current();
  auto settings = std::make_shared<game::Dravik_Settings>();
  settings->controllerType = game::Dravik_Settings::ControllerType::Custom;
  game::Dravik_Settings::SetInstance(settings);

  auto* ground = engine::GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->size = {2000, 1, 2000};
  game::Dravik_CarControllerV3* carTemplate = vehicle_test::MakeCarTemplate(runtime.TemplateStore());
  std::vector<game::Dravik_CarControllerV3*> cars;
  for (int i = 0; i < kCars; ++i) {
    const engine::Vec3 place{(i % 6) * 60.f - 150.f, 0.45f, (i / 6) * 60.f - 120.f};
    game::Dravik_CarControllerV3* car =
        game::Dravik::SpawnDravik(*carTemplate, place, engine::Quat(1, 0, 0, 0), false, true, true);
    car->gasInput = 0.5f;
    car->steerInput = 0.6f;
    cars.push_back(car);
  }
  for (int i = 0; i < 150; ++i) runtime.Tick(kStep);  // under way, every car awake

  const double start = engine::Time::FixedTime();
  for (auto _ : state) runtime.Tick(kStep);
  // One frame of one step each: the figure is the cost of a fixed step with its frame.
  state.counters["steps_per_frame"] =
      (engine::Time::FixedTime() - start) / kStep / static_cast<double>(state.iterations());
  float speed = 0;
  for (const auto* car : cars) speed += car->speed;
  state.counters["mean_kmh"] = speed / kCars;
  game::Dravik_Settings::SetInstance(nullptr);
}
BENCHMARK(BM_ThirtyCarsOneFixedStep)->Unit(benchmark::kMillisecond);

}  // namespace

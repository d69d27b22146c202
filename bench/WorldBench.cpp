// A living City_v2, headless: one frame (every system but drawing, physics included) with
// the player's car, the traffic's cars and the pedestrians around it, at the population the
// city keeps (25 cars, 30 people; goal under 2 ms on one core) and at twice and four times
// that. The counters give how many were out while it was measured.
#include <benchmark/benchmark.h>


#include "bench/BenchGame.h"
#include "engine/assets/Templates.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/traffic/TrafficSpawner.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/hud/Dravik_MobileButtons.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kCars = 25;
constexpr int kPeople = 30;

void PlaceRigAndHud(engine::Scene&) {
  if (engine::FindObjectOfType<game::Dravik_Camera>() == nullptr)
    engine::Instantiate(*engine::Templates::Load("Dravik/DravikMainCamera"));
  if (engine::FindObjectOfType<game::Dravik_MobileButtons>(true) == nullptr)
    engine::Instantiate(*engine::Templates::Load("Dravik/DravikCanvas"));
}

// range(0): the population as a multiple of the city's own.
void BM_WorldFrame(benchmark::State& state) {
  BenchGame game;
  engine::Screen::SetResolution(1920, 1080, false);
  engine::Runtime& runtime = game.runtime();
  const auto placed = runtime.Scenes().sceneLoaded.Subscribe(PlaceRigAndHud);
  if (!runtime.Scenes().LoadScene("City_v2")) {
    state.SkipWithError("City_v2 does not load");
    return;
  }
  const auto player = [] { return game::Dravik_SceneManager::Instance()->activePlayerVehicle.Get(); };
  for (int i = 0; i < 120 && player() == nullptr; ++i) runtime.RunFrames(1, kFrame);
  runtime.Scenes().sceneLoaded.Unsubscribe(placed);
  engine::GameObject* holder = engine::GameObject::Find("TrafficSpawner");
  auto* spawner = holder ? holder->GetComponent<engine::TrafficSpawner>() : nullptr;
  if (player() == nullptr || spawner == nullptr) {
    state.SkipWithError("City_v2 has no player car or no traffic");
    return;
  }
  const int times = static_cast<int>(state.range(0));
  runtime.RunFrames(2, kFrame);  // the saved settings have set the spawner up
  spawner->amount = kCars * times;
  spawner->pedestrianAmount = kPeople * times;
  runtime.RunSeconds(20.f, kFrame);  // the traffic has come out and settled
  for (auto _ : state) runtime.Tick(kFrame);
  state.counters["cars"] = spawner->ActiveCars();
  state.counters["pedestrians"] = spawner->ActivePedestrians();
}
BENCHMARK(BM_WorldFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

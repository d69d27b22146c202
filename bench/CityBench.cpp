// The game's largest map, headless: one frame of City_v2 with the player's car driving
// (every system but drawing), and the longest frame of loading it over frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/BenchGame.h"
#include "engine/assets/Templates.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/hud/Dravik_MobileButtons.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kCity = "City_v2";

// The camera rig and the HUD come with the garage; a map entered directly makes them.
void PlaceRigAndHud(engine::Scene&) {
  if (engine::FindObjectOfType<game::Dravik_Camera>() == nullptr) {
    engine::Instantiate(*engine::Templates::Load("Dravik/DravikMainCamera"));
  }
  if (engine::FindObjectOfType<game::Dravik_MobileButtons>(true) == nullptr) {
    engine::Instantiate(*engine::Templates::Load("Dravik/DravikCanvas"));
  }
}

// One frame of the city with the player's car under way on the gas (W held). Measured on
// the main thread; the figure the game aims at is under 0.5 ms.
void BM_CityFrameDriving(benchmark::State& state) {
  BenchGame game;
  engine::Screen::SetResolution(1920, 1080, false);
  engine::Runtime& runtime = game.runtime();
  game::Dravik_Settings::Instance()->controllerType = game::Dravik_Settings::ControllerType::Keyboard;
  const auto placed = runtime.Scenes().sceneLoaded.Subscribe(PlaceRigAndHud);
  if (!runtime.Scenes().LoadScene(kCity)) {
    state.SkipWithError("City_v2 does not load");
    return;
  }
  const auto player = [] { return game::Dravik_SceneManager::Instance()->activePlayerVehicle.Get(); };
  for (int i = 0; i < 120 && player() == nullptr; ++i) runtime.RunFrames(1, kFrame);
  runtime.Scenes().sceneLoaded.Unsubscribe(placed);
  game::Dravik_CarControllerV3* car = player();
  if (car == nullptr) {
    state.SkipWithError("City_v2 spawned no player car");
    return;
  }
  runtime.GetSystem<engine::InputSystem>().Push(engine::InputEvent::Key(engine::KeyCode::W, true));
  runtime.RunSeconds(3.f, kFrame);  // the cover has lifted and the car is moving
  for (auto _ : state) runtime.Tick(kFrame);
  state.counters["speed_kmh"] = car->speed;
}
BENCHMARK(BM_CityFrameDriving)->Unit(benchmark::kMicrosecond);

// The longest frame of loading City_v2 over frames, from the request until the map is
// live (goal under 50 ms); the mean frame is reported beside it.
void BM_CityLoadLongestFrame(benchmark::State& state) {
  BenchGame game;
  engine::Screen::SetResolution(1920, 1080, false);
  engine::Runtime& runtime = game.runtime();
  double longest = 0, total = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    runtime.Scenes().NewScene("Empty");
    state.ResumeTiming();
    const auto operation = runtime.Scenes().LoadSceneAsync(kCity);
    if (!operation) {
      state.SkipWithError("City_v2 does not exist");
      return;
    }
    double slowest = 0;
    while (!operation->isDone) {
      const auto start = std::chrono::steady_clock::now();
      runtime.Tick(kFrame);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      slowest = std::max(slowest, ms);
      total += ms;
      ++frames;
    }
    if (operation->failed) {
      state.SkipWithError(operation->error.c_str());
      return;
    }
    longest = std::max(longest, slowest);
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["mean_frame_ms"] = frames > 0 ? total / frames : 0;
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CityLoadLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

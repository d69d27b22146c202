// The garage's start, headless: loading the "Garage" scene and its first frame, in which
// the car picker makes its hidden copy of every car and shows the selected one.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "garage/selection/CarSelectionV3.h"

namespace {

void BM_GarageStart(benchmark::State& state) {
  BenchGame game;
  int copies = 0;
  for (auto _ : state) {
    if (!game.runtime().Scenes().LoadScene("Garage")) {
      state.SkipWithError("Garage does not load");
      return;
    }
    game.runtime().RunFrames(1);
    auto* selection = engine::FindObjectOfType<game::CarSelectionV3>();
    copies = selection ? selection->CarCount() : 0;
  }
  state.counters["copies"] = copies;
}
BENCHMARK(BM_GarageStart)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

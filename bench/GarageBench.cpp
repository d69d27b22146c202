// The garage's start, headless: loading the "Garage" scene and its first frame, in which
// the car picker makes its hidden copy of every car and shows the selected one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/GameSetup.h"
#include "garage/selection/CarSelectionV3.h"
#include "shell/save/FirstRunDefaults.h"

namespace {

// A headless game runtime over an empty data folder of its own.
class Game {
 public:
  Game() {
    std::random_device rd;
    dataDir_ = std::filesystem::temp_directory_path() / ("openroad-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dataDir_);
    setenv("GAME_DATA_DIR", dataDir_.c_str(), 1);
    setenv("GAME_HEADLESS", "1", 1);
    engine::RuntimeOptions options;
    options.headless = true;
    options.dataDir = dataDir_.string();
    runtime_ = std::make_unique<engine::Runtime>(options);
    game::GameSetup::Install(*runtime_);
    game::FirstRunDefaults::WriteIfFirstRun();
  }
  ~Game() {
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  engine::Runtime& runtime() { return *runtime_; }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Runtime> runtime_;
};

void BM_GarageStart(benchmark::State& state) {
  Game game;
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

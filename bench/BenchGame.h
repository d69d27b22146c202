#pragma once
// The game for benchmarks of whole scenes: a headless runtime set up as the game sets it
// up, over an empty data folder of its own that goes with it, first-run defaults written.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Runtime.h"
#include "game/GameSetup.h"
#include "shell/save/FirstRunDefaults.h"

class BenchGame {
 public:
  BenchGame() {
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
  ~BenchGame() {
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  engine::Runtime& runtime() { return *runtime_; }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Runtime> runtime_;
};

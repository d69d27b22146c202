/*
 * Gives a test its own randomly named temp folder, names it in the environment and the runtime
 * options, and collects log lines from before the runtime starts until after it is gone.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <random>

EngineTest::EngineTest() {
  std::random_device rd;
  dataDir_ = std::filesystem::temp_directory_path() / ("openroad-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dataDir_);
  setenv("GAME_DATA_DIR", dataDir_.c_str(), 1);
  setenv("GAME_HEADLESS", "1", 1);
  sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view text) { log_.emplace_back(text); });
  engine::RuntimeOptions options;
  options.headless = true;
  options.dataDir = dataDir_.string();
  runtime_ = std::make_unique<engine::Runtime>(options);
}

EngineTest::~EngineTest() {
  // The runtime goes first, so the sink and the folder are still there while it shuts down.
  runtime_.reset();
  engine::Log::RemoveSink(sink_);
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

bool EngineTest::Logged(const std::string& fragment) const {
  for (const auto& line : log_) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

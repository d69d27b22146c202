// Save-data costs as the game pays them through DATA: every read enciphers the key, looks
// it up once in the store and deciphers the value; every write enciphers key and value.
// The frame-end commit is the preference system's, as the runtime runs it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceSystem.h"
#include "shell/save/DATA.h"

namespace {

namespace fs = std::filesystem;

// A headless runtime over a fresh data folder holding 500 committed entries.
class SaveRun {
 public:
  SaveRun() {
    std::string pattern = (fs::temp_directory_path() / "shell-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    engine::RuntimeOptions options;
    options.dataDir = folder_.string();
    runtime_ = std::make_unique<engine::Runtime>(options);
    for (int i = 0; i < 500; ++i) game::DATA::SetInt(Key(i), i * 7);
    Store().Commit();
  }
  ~SaveRun() {
    runtime_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  static std::string Key(int i) { return "CAR_" + std::to_string(i % 25) + "_Ring" + std::to_string(i); }
  engine::PreferenceStore& Store() { return runtime_->GetSystem<engine::PreferenceSystem>().Store(); }
  engine::Runtime& Runtime() { return *runtime_; }

 private:
  fs::path folder_;
  std::unique_ptr<engine::Runtime> runtime_;
};

void DataGetInt(benchmark::State& state) {
  SaveRun run;
  std::vector<std::string> keys;
  for (int i = 0; i < 500; ++i) keys.push_back(SaveRun::Key(i));
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(game::DATA::GetInt(keys[i++ % keys.size()]));
}
BENCHMARK(DataGetInt);

void DataGetMissingInt(benchmark::State& state) {
  SaveRun run;
  for (auto _ : state) benchmark::DoNotOptimize(game::DATA::GetInt("CurrentParkLevel"));
}
BENCHMARK(DataGetMissingInt);

void DataSetInt(benchmark::State& state) {
  SaveRun run;
  std::vector<std::string> keys;
  for (int i = 0; i < 500; ++i) keys.push_back(SaveRun::Key(i));
  int i = 0;
  for (auto _ : state) {
    game::DATA::SetInt(keys[static_cast<size_t>(i) % keys.size()], i);
    ++i;
  }
}
BENCHMARK(DataSetInt);

void DataSetColor(benchmark::State& state) {
  SaveRun run;
  for (auto _ : state) game::DATA::SetColor("CAR_3_BodyColor", {0.2f, 0.4f, 0.6f, 1.f});
}
BENCHMARK(DataSetColor);

// A garage frame with its outfit page open: 20 DATA writes, then the frame-end commit.
void FrameOfTwentyWritesAndCommit(benchmark::State& state) {
  SaveRun run;
  std::vector<std::string> keys;
  for (int i = 0; i < 20; ++i) keys.push_back(SaveRun::Key(i * 13));
  int frame = 0;
  for (auto _ : state) {
    for (const auto& key : keys) game::DATA::SetInt(key, frame);
    if (!run.Store().Commit()) state.SkipWithError("commit failed");
    ++frame;
  }
}
BENCHMARK(FrameOfTwentyWritesAndCommit)->Unit(benchmark::kMicrosecond);

// The commit alone, as the runtime's frame end runs it after 20 writes.
void CommitOfTwentyWrites(benchmark::State& state) {
  SaveRun run;
  std::vector<std::string> keys;
  for (int i = 0; i < 20; ++i) keys.push_back(SaveRun::Key(i * 13));
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& key : keys) game::DATA::SetInt(key, frame++);
    state.ResumeTiming();
    run.Runtime().RunFrames(1);
  }
}
BENCHMARK(CommitOfTwentyWrites)->Unit(benchmark::kMicrosecond);

}  // namespace

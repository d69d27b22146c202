// Preference store costs as the save-data layer pays them: every key and value goes
// through the cipher (TripleDES + Base64), reads come from the committed file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Cipher.h"
#include "engine/platform/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

class StoreFolder {
 public:
  StoreFolder() {
    std::string pattern = (fs::temp_directory_path() / "platform-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~StoreFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  fs::path File() const { return path_ / "preferences.db"; }

 private:
  fs::path path_;
};

std::string Key(int i) { return "CAR_" + std::to_string(i % 40) + "_Ring" + std::to_string(i); }

// A store holding 500 enciphered entries, committed to its file.
struct FilledStore {
  static constexpr int kEntries = 500;
  StoreFolder folder;
  const engine::Cipher cipher;
  engine::PreferenceStore store{folder.File()};

  FilledStore() {
    for (int i = 0; i < kEntries; ++i) store.SetString(*cipher.Encipher(Key(i)), *cipher.Encipher(std::to_string(i * 7)));
    store.Commit();
  }
};

void CipherEncipherShortValue(benchmark::State& state) {
  const engine::Cipher cipher;
  for (auto _ : state) benchmark::DoNotOptimize(cipher.Encipher("15000"));
}
BENCHMARK(CipherEncipherShortValue);

void CipherDecipherShortValue(benchmark::State& state) {
  const engine::Cipher cipher;
  const std::string stored = *cipher.Encipher("15000");
  for (auto _ : state) benchmark::DoNotOptimize(cipher.Decipher(stored));
}
BENCHMARK(CipherDecipherShortValue);

// One enciphered write: key and value enciphered, then buffered.
void StoreWriteEnciphered(benchmark::State& state) {
  FilledStore filled;
  auto& [folder, cipher, store] = filled;
  int i = 0;
  for (auto _ : state) {
    store.SetString(*cipher.Encipher(Key(i % FilledStore::kEntries)), *cipher.Encipher(std::to_string(i)));
    ++i;
  }
}
BENCHMARK(StoreWriteEnciphered);

// One enciphered read of a committed entry: key enciphered, looked up in the file, value
// deciphered.
void StoreReadEnciphered(benchmark::State& state) {
  FilledStore filled;
  auto& [folder, cipher, store] = filled;
  int i = 0;
  for (auto _ : state) {
    const auto stored = store.Find(*cipher.Encipher(Key(i++ % FilledStore::kEntries)));
    benchmark::DoNotOptimize(cipher.Decipher(*stored));
  }
}
BENCHMARK(StoreReadEnciphered);

// A frame's worth of changes: 20 buffered writes (already enciphered) and their commit.
void StoreCommitTwentyWrites(benchmark::State& state) {
  FilledStore filled;
  auto& [folder, cipher, store] = filled;
  std::vector<std::string> keys;
  for (int i = 0; i < 20; ++i) keys.push_back(*cipher.Encipher(Key(i * 13)));
  const std::string value = *cipher.Encipher("12345");
  for (auto _ : state) {
    for (const auto& key : keys) store.SetString(key, value);
    if (!store.Commit()) state.SkipWithError("commit failed");
  }
}
BENCHMARK(StoreCommitTwentyWrites)->Unit(benchmark::kMicrosecond);

}  // namespace

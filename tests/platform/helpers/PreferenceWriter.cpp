// Test helper: writes batches into a preference store until it is killed.
//   PreferenceWriter <folder> <values per batch>
// Batch n writes "batch<n>_<i>" = ExpectedValue(n, i) for every i and "counter" = n, then
// commits and prints n on its own line. It resumes after the counter already stored.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "tests/platform/helpers/WriterBatch.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <folder> <values per batch>\n", argv[0]);
    return 2;
  }
  engine::PreferenceStore store(std::string(argv[1]) + "/preferences.db");
  const int perBatch = std::atoi(argv[2]);
  for (int batch = store.GetInt("counter") + 1;; ++batch) {
    for (int i = 0; i < perBatch; ++i) store.SetString(engine::WriterBatch::Key(batch, i), engine::WriterBatch::Value(batch, i));
    store.SetInt("counter", batch);
    if (!store.Commit()) return 1;
    std::printf("%d\n", batch);
    std::fflush(stdout);
  }
}

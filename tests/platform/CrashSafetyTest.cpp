#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/PreferenceStore.h"
#include "tests/platform/TempFolder.h"
#include "tests/platform/helpers/WriterBatch.h"

extern char** environ;

namespace engine {
namespace {

// Big batches span many pages and take long enough for a kill to land inside a commit.
constexpr int kValuesPerBatch = 500;

// Runs PreferenceWriter on `folder`, reads its stdout until it has printed `batches` more
// counters, then SIGKILLs it at a random point of a later batch. Returns the last counter
// it printed in full, or -1 when it never got going.
int RunWriterAndKill(const std::filesystem::path& folder, int batches, std::mt19937& random) {
  int output[2];
  if (pipe(output) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  std::string program = PLATFORM_HELPER_DIR "/platform_PreferenceWriter";
  std::string folderArgument = folder.string();
  std::string perBatch = std::to_string(kValuesPerBatch);
  char* argv[] = {program.data(), folderArgument.data(), perBatch.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  if (spawned != 0) {
    close(output[0]);
    return -1;
  }

  std::string pending;
  int last = -1;
  int seen = 0;
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::seconds(60);
  while (seen < batches && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{output[0], POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t got = read(output[0], buffer, sizeof buffer);
    if (got <= 0) break;
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      last = std::stoi(pending.substr(0, end));
      ++seen;
    }
  }
  // Killing right after a line would always hit the start of a batch; a delay of up to
  // one batch's time lands anywhere in it.
  if (seen > 0) {
    const auto perBatch = (std::chrono::steady_clock::now() - start) / seen;
    std::this_thread::sleep_for(perBatch * std::uniform_real_distribution<double>(0.0, 1.0)(random));
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(output[0]);
  return last;
}

// The writer is killed eight times in the middle of its stream. Each time the store must
// open as it is, hold every batch up to the last counter printed, and hold each batch
// completely or not at all.
TEST(CrashSafety, KilledWriterLeavesWholeBatchesOnly) {
  TempFolder folder;
  const auto file = folder / "preferences.db";
  std::mt19937 random(std::random_device{}());
  int lastPrinted = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int printed = RunWriterAndKill(folder.Path(), 5, random);
    ASSERT_GT(printed, lastPrinted) << "the writer did not make progress";
    lastPrinted = printed;

    const PreferenceStore store(file);
    ASSERT_EQ(store.File(), file) << "the store was treated as damaged";
    const int committed = store.GetInt("counter");
    EXPECT_GE(committed, printed);
    for (int batch = 1; batch <= committed; ++batch) {
      for (int i = 0; i < kValuesPerBatch; ++i) {
        ASSERT_EQ(store.GetString(WriterBatch::Key(batch, i)), WriterBatch::Value(batch, i))
            << "batch " << batch << " entry " << i;
      }
    }
    for (int i = 0; i < kValuesPerBatch; ++i) {
      EXPECT_FALSE(store.HasKey(WriterBatch::Key(committed + 1, i))) << "part of an uncommitted batch is stored";
    }
  }
}

}  // namespace
}  // namespace engine

/*
 * Puts a pool of three threads through 2000 calls of 0 to 40 items, and checks that each item runs
 * once and that no two items share a lane at the same time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/core/TaskPool.h"

using engine::TaskPool;

TEST(TaskPoolTest, EveryItemRunsOnceOnOneLaneAtATime) {
  TaskPool pool(3);
  std::vector<std::atomic<int>> runs(40);
  // Lanes run from 0 to pool.Threads() inclusive, so three threads need four counters.
  std::vector<std::atomic<int>> busy(4);
  bool overlapped = false, badLane = false;
  // Calls of every size one after another, as steps follow each other.
  for (int call = 0; call < 2000; ++call) {
    const int count = call % 41;
    for (auto& r : runs) r = 0;
    pool.Run(count, [&](int item, int lane) {
      if (lane < 0 || lane > pool.Threads()) {
        badLane = true;
        return;
      }
      if (busy[static_cast<size_t>(lane)].fetch_add(1) != 0) overlapped = true;
      runs[static_cast<size_t>(item)].fetch_add(1);
      busy[static_cast<size_t>(lane)].fetch_sub(1);
    });
    // The counts are read as soon as Run returns, so Run must not return before its last item is
    // done. Items from count upwards must stay at 0.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(runs[static_cast<size_t>(i)].load(), i < count ? 1 : 0) << "call " << call;
  }
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(badLane);
}

#pragma once
// The threads that share a physics step's collision tests and island solves with the
// stepping thread, started when first needed.
#include <algorithm>
#include <memory>

#include "engine/core/TaskPool.h"

namespace engine {

class StepThreads {
 public:
  explicit StepThreads(int threads) : threads_(std::max(0, threads)) {}

  // The threads a machine gives the step by default.
  static int Default();

  int Count() const { return threads_; }
  void SetCount(int threads) {
    threads = std::max(0, threads);
    if (threads == threads_) return;
    threads_ = threads;
    pool_.reset();
  }
  TaskPool& Pool() {
    if (!pool_) pool_ = std::make_unique<TaskPool>(threads_);
    return *pool_;
  }

 private:
  int threads_;
  std::unique_ptr<TaskPool> pool_;
};

}  // namespace engine

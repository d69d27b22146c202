#include "engine/core/TaskPool.h"

namespace engine {

TaskPool::TaskPool(int threads) {
  threads_.reserve(static_cast<size_t>(threads));
  for (int lane = 1; lane <= threads; ++lane) threads_.emplace_back([this, lane] { Loop(lane); });
}

TaskPool::~TaskPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void TaskPool::Run(int count, const std::function<void(int item, int lane)>& work) {
  if (count <= 0) return;
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    count_ = count;
    next_ = 0;
    running_ = Threads();
    ++call_;
  }
  wake_.notify_all();
  Drain(0);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0; });
  work_ = nullptr;
}

void TaskPool::Drain(int lane) {
  std::unique_lock lock(mutex_);
  while (next_ < count_) {
    const int item = next_++;
    lock.unlock();
    (*work_)(item, lane);
    lock.lock();
  }
}

void TaskPool::Loop(int lane) {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || call_ != seen; });
      if (stopping_) return;
      seen = call_;
    }
    Drain(lane);
    std::lock_guard lock(mutex_);
    if (--running_ == 0) finished_.notify_one();
  }
}

}  // namespace engine

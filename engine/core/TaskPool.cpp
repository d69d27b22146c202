/*
 * Runs the items of one call on the caller and a fixed set of threads. Run publishes the work
 * under the lock and raises call_; a thread that sees a new value of call_ drains items from the
 * shared counter, as the caller does itself. Run must not be entered again before it returns, as
 * there is one set of call fields.
 */
#include "engine/core/TaskPool.h"

#include <chrono>

namespace engine {

namespace {

// How long a thread watches for the next call, or the caller for the last item, before
// sleeping.
constexpr std::chrono::microseconds kWatch{150};

template <typename Done>
void Watch(Done done) {
  const auto until = std::chrono::steady_clock::now() + kWatch;
  while (!done() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
}

}  // namespace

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
    completed_ = 0;
    ++call_;
  }
  wake_.notify_all();
  Drain(0);
  Watch([this] { return completed_.load(std::memory_order_acquire) == count_; });
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return completed_ == count_; });
  work_ = nullptr;
  // A thread that wakes after this finds next_ not below count_, so it does not touch the cleared
  // work_.
  count_ = 0;
}

void TaskPool::Drain(int lane) {
  std::unique_lock lock(mutex_);
  while (next_ < count_) {
    const int item = next_++;
    const std::function<void(int, int)>& work = *work_;
    lock.unlock();
    work(item, lane);
    lock.lock();
    // Lane 0 is the waiting caller itself, so it needs no signal.
    if (++completed_ == count_ && lane != 0) finished_.notify_one();
  }
}

void TaskPool::Loop(int lane) {
  uint64_t seen = 0;
  for (;;) {
    Watch([&] { return stopping_.load(std::memory_order_relaxed) || call_.load(std::memory_order_acquire) != seen; });
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || call_ != seen; });
      if (stopping_) return;
      seen = call_;
    }
    Drain(lane);
  }
}

}  // namespace engine

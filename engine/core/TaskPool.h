#pragma once
// A few threads that share out the items of one call between them and the caller. After
// a call they watch for the next one for a moment (a physics step makes two in quick
// succession, and waking a sleeping thread takes longer than the wait), then sleep, so an
// idle pool costs nothing; a call waits for its items only, never for a thread that has
// not woken yet (on a busy machine the caller may do them all).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class TaskPool {
 public:
  // `threads` besides the caller's.
  explicit TaskPool(int threads);
  ~TaskPool();
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  int Threads() const { return static_cast<int>(threads_.size()); }
  // Calls work(item, lane) once for each item in [0, count) and returns when all are
  // done. Lane 0 is the caller, 1..Threads() the pool's threads; one lane runs one item at
  // a time, so per-lane scratch needs no lock.
  void Run(int count, const std::function<void(int item, int lane)>& work);

 private:
  void Loop(int lane);
  // Takes items of the current call until none is left.
  void Drain(int lane);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void(int, int)>* work_ = nullptr;
  int count_ = 0;
  int next_ = 0;
  // Changed under the lock; read without it while watching.
  std::atomic<int> completed_ = 0;
  std::atomic<uint64_t> call_ = 0;
  std::atomic<bool> stopping_ = false;
};

}  // namespace engine

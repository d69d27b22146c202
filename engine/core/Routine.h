#pragma once
// Resumable routines as C++20 coroutines. A component writes
//
//   Routine StartEngineLater() {
//     co_await WaitSeconds(1.f);
//     StartEngine();
//   }
//
// and starts it with StartCoroutine(StartEngineLater()). The engine resumes it in the
// frame phase its wait belongs to (see Runtime.h for the frame order).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

struct RoutineWait {
  enum class Kind { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame, Until, Child };
  Kind kind = Kind::Frame;
  double until = 0;            // Seconds: scaled time; RealSeconds: unscaled time
  int64_t setInPass = 0;       // never resumed in the pass that set the wait
  int64_t setInFrame = 0;      // Frame: resumed in a later frame
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> child;
};

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    RoutineState* state = nullptr;
    RoutineWait wait;
    std::exception_ptr exception;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

  // `co_await Other()` runs the other routine for the same component and waits for its end.
  struct NestedAwaiter {
    Handle child;
    std::shared_ptr<RoutineState> started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release(), nullptr}; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Handle to a started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  const std::shared_ptr<RoutineState>& State() const { return state_; }

  struct Awaiter {
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle parent) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<RoutineState> state_;
};

// Waits. Each resumes the routine in its own phase of a later pass.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
struct NextFrame : WaitBase {
  void await_suspend(Routine::Handle h) const;
};
struct WaitSeconds : WaitBase {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const;
};
struct WaitRealSeconds : WaitBase {
  explicit WaitRealSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const;
};
struct NextFixedStep : WaitBase {
  void await_suspend(Routine::Handle h) const;
};
struct EndOfFrame : WaitBase {
  void await_suspend(Routine::Handle h) const;
};
// Checked once per frame after the per-frame calls.
// GCC 12 destroys a lambda written inside a co_await expression twice. When the condition's
// captures own something (a shared_ptr, a string), build the wait first and await it by name:
//   const WaitUntil loaded([clip] { return clip->IsDone(); });
//   co_await loaded;
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> c) : WaitUntil([c = std::move(c)] { return !c(); }) {}
};

struct RoutineState {
  Routine::Handle handle;
  Component* owner = nullptr;
  std::weak_ptr<const void> ownerAlive;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
};

}  // namespace engine

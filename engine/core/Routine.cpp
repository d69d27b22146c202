/*
 * Turns a suspending co_await into a RoutineWait on the waiting coroutine's promise, which records
 * what must happen before it goes on. The awaiters only fill in that record, except that awaiting
 * a Routine also hands the child to the scheduler. Until it is released, a Routine owns its
 * coroutine frame and destroys it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {
RoutineWait& WaitOf(Routine::Handle h) {
  RoutineWait& w = h.promise().wait;
  // Starts from a blank record so that no condition or child of the previous wait lingers.
  w = RoutineWait{};
  Runtime& rt = Runtime::Current();
  w.setInPass = rt.Routines().CurrentPass();
  w.setInFrame = rt.Clock().frameCount;
  return w;
}
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
  RoutineState* parentState = parent.promise().state;
  // Returning false resumes the parent straight away. Without an owner the child cannot be
  // started, and its Routine has already released it, so its frame is destroyed here.
  if (parentState == nullptr || parentState->owner == nullptr || !child) {
    if (child) child.destroy();
    return false;
  }
  started = Runtime::Current().Routines().StartHandle(*parentState->owner, child);
  // A child that already finished inside StartHandle leaves nothing to wait for.
  if (!started || started->finished) return false;
  RoutineWait& w = WaitOf(parent);
  w.kind = RoutineWait::Kind::Child;
  w.child = started;
  return true;
}

bool RoutineHandle::IsRunning() const { return state_ && !state_->finished; }

bool RoutineHandle::Awaiter::await_ready() const noexcept { return !child || child->finished; }

void RoutineHandle::Awaiter::await_suspend(Routine::Handle parent) const {
  RoutineWait& w = WaitOf(parent);
  w.kind = RoutineWait::Kind::Child;
  w.child = child;
}

void NextFrame::await_suspend(Routine::Handle h) const { WaitOf(h).kind = RoutineWait::Kind::Frame; }

void WaitSeconds::await_suspend(Routine::Handle h) const {
  RoutineWait& w = WaitOf(h);
  w.kind = RoutineWait::Kind::Seconds;
  // Measured on the scaled clock: at a timeScale of 0.5, a 1 second wait takes about 2 real
  // seconds.
  w.until = Runtime::Current().Clock().time + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  RoutineWait& w = WaitOf(h);
  w.kind = RoutineWait::Kind::RealSeconds;
  w.until = Runtime::Current().Clock().unscaledTime + seconds;
}

void NextFixedStep::await_suspend(Routine::Handle h) const { WaitOf(h).kind = RoutineWait::Kind::FixedStep; }

void EndOfFrame::await_suspend(Routine::Handle h) const { WaitOf(h).kind = RoutineWait::Kind::EndOfFrame; }

void WaitUntil::await_suspend(Routine::Handle h) const {
  RoutineWait& w = WaitOf(h);
  w.kind = RoutineWait::Kind::Until;
  w.condition = condition;
}

}  // namespace engine

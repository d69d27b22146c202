/*
 * Keeps three kinds of pending work: coroutines waiting to resume, delayed or repeating calls, and
 * delayed destructions. A started routine runs at once to its first wait; after that Resume tests
 * its wait in each pass and continues it when due. Routines and calls hold a raw owner pointer
 * beside a weak one, and both loops test the weak one before they use the owner. Finished and
 * cancelled entries are only marked during a loop and erased after it, since the code they run may
 * add or stop others.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  return RoutineHandle(StartHandle(owner, routine.Release()));
}

std::shared_ptr<RoutineState> Scheduler::StartHandle(Component& owner, Routine::Handle handle) {
  if (!handle) return nullptr;
  auto state = std::make_shared<RoutineState>();
  state->handle = handle;
  state->owner = &owner;
  state->ownerAlive = owner.weak_from_this();
  handle.promise().state = state.get();
  // Listed before its first run, so a StopAll made from inside the routine finds it.
  routines_.push_back(state);
  ResumeOne(state);  // runs at once up to its first wait
  return state;
}

void Scheduler::ResumeOne(const std::shared_ptr<RoutineState>& state) {
  RoutineState& s = *state;
  s.running = true;
  s.handle.resume();
  s.running = false;
  if (s.handle.done()) {
    // The promise goes with the coroutine frame, so the exception is reported before Stop destroys
    // it.
    if (auto error = s.handle.promise().exception) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error(Str("Exception in a routine of ", s.owner->TypeName(), " on '", s.owner->gameObject().Name(),
                       "': ", e.what()));
      } catch (...) {
        Log::Error(Str("Exception in a routine of ", s.owner->TypeName(), " on '", s.owner->gameObject().Name(), "'"));
      }
    }
  }
  if (s.handle.done() || s.stopRequested) Stop(s);
}

void Scheduler::Stop(RoutineState& state) {
  if (state.finished) return;
  // A coroutine must not be destroyed while it executes, so a routine that stops itself is only
  // flagged here; ResumeOne sees the flag and calls Stop again.
  if (state.running) {
    state.stopRequested = true;  // destroyed once it suspends
    return;
  }
  if (state.handle) state.handle.destroy();
  state.handle = nullptr;
  state.finished = true;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& s : routines_) {
    if (s->owner == &owner) Stop(*s);
  }
}

bool Scheduler::Due(const RoutineState& s, Phase phase) const {
  const RoutineWait& w = s.handle.promise().wait;
  // Every Resume raises pass_, whatever the phase, so a wait with setInPass 7 is skipped in pass 7
  // and can come due in pass 8, even within the same frame.
  if (w.setInPass >= pass_) return false;
  const TimeState& t = Runtime::Current().Clock();
  switch (w.kind) {
    case RoutineWait::Kind::FixedStep: return phase == Phase::FixedStep;
    case RoutineWait::Kind::EndOfFrame: return phase == Phase::EndOfFrame;
    case RoutineWait::Kind::Frame: return phase == Phase::Frame && t.frameCount > w.setInFrame;
    case RoutineWait::Kind::Seconds: return phase == Phase::Frame && t.time >= w.until;
    case RoutineWait::Kind::RealSeconds: return phase == Phase::Frame && t.unscaledTime >= w.until;
    case RoutineWait::Kind::Until: return phase == Phase::Frame && w.condition && w.condition();
    case RoutineWait::Kind::Child: return phase == Phase::Frame && (!w.child || w.child->finished);
  }
  return false;
}

void Scheduler::Resume(Phase phase) {
  ++pass_;
  // Routines started during the loop land past count; they have already run to their first wait.
  // The shared_ptr copied in the loop keeps its state valid when routines_ grows.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<RoutineState> s = routines_[i];
    if (s->finished || s->running) continue;
    if (s->ownerAlive.expired() || s->owner->IsDestroyed()) {
      Stop(*s);
      continue;
    }
    bool due = false;
    try {
      due = Due(*s, phase);
    } catch (const std::exception& e) {
      Log::Error(Str("Exception in a routine's wait condition of ", s->owner->TypeName(), ": ", e.what()));
      Stop(*s);
      continue;
    }
    if (due) ResumeOne(s);
  }
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

void Scheduler::Invoke(Component& owner, std::string name, float delay, float rate, std::function<void()> call) {
  const TimeState& t = Runtime::Current().Clock();
  auto entry = std::make_shared<InvokeEntry>();
  entry->owner = &owner;
  entry->alive = owner.weak_from_this();
  entry->name = std::move(name);
  entry->dueTime = t.time + std::max(0.f, delay);
  // With frameCount 10, a delay of 0 stores 9 and may run in frame 10, while a negative delay
  // stores 10 and runs in frame 11 at the earliest.
  entry->dueAfterFrame = delay < 0.f ? t.frameCount : t.frameCount - 1;
  entry->rate = rate;
  entry->call = std::move(call);
  invokes_.push_back(std::move(entry));
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
  for (auto& e : invokes_) {
    if (e->owner == &owner && (name.empty() || e->name == name)) e->cancelled = true;
  }
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& e) {
    return !e->cancelled && e->owner == &owner && (name.empty() || e->name == name);
  });
}

void Scheduler::RunInvokes() {
  const TimeState& t = Runtime::Current().Clock();
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<InvokeEntry> e = invokes_[i];
    if (e->cancelled) continue;
    if (e->alive.expired() || e->owner->IsDestroyed()) {
      e->cancelled = true;
      continue;
    }
    if (t.time < e->dueTime || t.frameCount <= e->dueAfterFrame) continue;
    if (e->rate > 0.f) {
      // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with rate
      // 0.5 and run at 1.2, it is next due at 1.5. An overdue entry still gets one call per
      // RunInvokes.
      e->dueTime += e->rate;
    } else {
      // Marked before the call, so IsInvoking no longer counts this entry while it runs.
      e->cancelled = true;
    }
    CallSafely(*e->owner, e->name, e->call);
  }
  std::erase_if(invokes_, [](const std::shared_ptr<InvokeEntry>& e) { return e->cancelled; });
}

void Scheduler::DestroyLater(Object& object, float delay) {
  destroys_.push({std::static_pointer_cast<Object>(object.shared_from_this()),
                  Runtime::Current().Clock().time + std::max(0.f, delay), destroyOrder_++});
}

std::vector<std::shared_ptr<Object>> Scheduler::TakeDueDestructions() {
  const double now = Runtime::Current().Clock().time;
  std::vector<std::pair<uint64_t, std::shared_ptr<Object>>> taken;
  while (!destroys_.empty() && destroys_.top().dueTime <= now) {
    const DelayedDestroy& d = destroys_.top();
    if (auto object = d.object.lock(); object && !object->IsDestroyed()) taken.emplace_back(d.order, std::move(object));
    destroys_.pop();
  }
  // The queue yields objects by due time; sorting restores the order asked. Request 0 due at 2.0
  // and request 1 due at 1.5, both taken at 2.1, come out as 0, 1.
  std::sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::shared_ptr<Object>> due;
  due.reserve(taken.size());
  for (auto& [order, object] : taken) due.push_back(std::move(object));
  return due;
}

void Scheduler::Clear() {
  for (const auto& s : routines_) Stop(*s);
  routines_.clear();
  invokes_.clear();
  destroys_ = {};
}

}  // namespace engine

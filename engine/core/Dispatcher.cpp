#include "engine/core/Dispatcher.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
void Report(Component& c, std::string_view what, const char* message) {
  Log::Error(Str("Exception in ", what, " of ", c.TypeName(), " on '", c.gameObject().Name(), "': ", message));
}
}  // namespace

void CallSafely(Component& component, std::string_view what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Report(component, what, e.what());
  } catch (...) {
    Report(component, what, "unknown exception");
  }
}

struct DispatcherAccess {
  static bool Live(const Component* c) { return c->live_; }
  static bool Started(const Component* c) { return c->started_; }
  static int Order(const Component* c) { return c->order_; }
  static uint64_t Sequence(const Component* c) { return c->sequence_; }
};

namespace {
bool RunsBefore(const Component* a, const Component* b) {
  const int oa = DispatcherAccess::Order(a), ob = DispatcherAccess::Order(b);
  if (oa != ob) return oa < ob;
  return DispatcherAccess::Sequence(a) < DispatcherAccess::Sequence(b);
}
}  // namespace

void Dispatcher::Add(Component* component) {
  component->live_ = true;
  component->order_ = component->ExecutionOrder();
  pending_.push_back(component);
}

void Dispatcher::Remove(Component* component) {
  component->live_ = false;
  removed_ = true;
}

void Dispatcher::QueueStart(Component* component) {
  if (component->startQueued_) return;
  component->startQueued_ = true;
  startQueue_.push_back(component);
}

void Dispatcher::RunPendingStarts() {
  std::stable_sort(startQueue_.begin(), startQueue_.end(), RunsBefore);
  // Index loop: a Start may enable components that queue their own start.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    c->startQueued_ = false;
    if (c->live_ && !c->started_ && !c->IsDestroyed()) {
      c->started_ = true;
      CallSafely(*c, "Start", [c] { c->Start(); });
    }
  }
  startQueue_.clear();
}

void Dispatcher::Merge() {
  if (removed_) {
    std::erase_if(live_, [](const Component* c) { return !c->live_; });
    std::erase_if(pending_, [](const Component* c) { return !c->live_; });
    std::erase_if(startQueue_, [](Component* c) {
      if (c->live_) return false;
      c->startQueued_ = false;
      return true;
    });
    removed_ = false;
  }
  if (pending_.empty()) return;
  // A component may have been removed and re-added before a merge.
  std::sort(pending_.begin(), pending_.end(), RunsBefore);
  pending_.erase(std::unique(pending_.begin(), pending_.end()), pending_.end());
  std::erase_if(pending_, [this](Component* c) {
    return std::binary_search(live_.begin(), live_.end(), c, RunsBefore);
  });
  const size_t middle = live_.size();
  live_.insert(live_.end(), pending_.begin(), pending_.end());
  std::inplace_merge(live_.begin(), live_.begin() + static_cast<std::ptrdiff_t>(middle), live_.end(), RunsBefore);
  pending_.clear();
}

void Dispatcher::Compact() {
  if (!passing_) {
    removed_ = true;
    Merge();
  }
}

template <class F>
void Dispatcher::Pass(const char* phase, F call) {
  Merge();
  passing_ = true;
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (!c->live_ || !c->started_) continue;
    try {
      call(c);
    } catch (const std::exception& e) {
      Report(*c, phase, e.what());
    } catch (...) {
      Report(*c, phase, "unknown exception");
    }
  }
  passing_ = false;
}

void Dispatcher::FixedUpdatePass() {
  Pass("FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}
void Dispatcher::UpdatePass() {
  Pass("Update", [](Component* c) { c->Update(); });
}
void Dispatcher::LateUpdatePass() {
  Pass("LateUpdate", [](Component* c) { c->LateUpdate(); });
}

void Dispatcher::ForEachLive(const std::function<void(Component&)>& f) {
  Merge();
  passing_ = true;
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    if (live_[i]->live_) f(*live_[i]);
  }
  passing_ = false;
}

}  // namespace engine

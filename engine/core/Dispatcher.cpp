/*
 * Runs component callbacks from sorted lists while components come and go. Adding and removing
 * only set flags and queue the pointer; Merge applies the queued changes before a pass walks its
 * list, removals first and then additions. Starts have their own queue, and the update passes skip
 * a component until its start has run. The sorted searches need a component's order and sequence
 * to stay unchanged while it is listed.
 */
#include "engine/core/Dispatcher.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
void Report(Component& c, std::string_view what, const char* message) {
  // Needs an attached component, since gameObject() dereferences the owner.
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

// Component's friend, giving the free functions below read access to its private state.
struct DispatcherAccess {
  static bool Live(const Component* c) { return c->live_; }
  static bool Started(const Component* c) { return c->started_; }
  static int Order(const Component* c) { return c->order_; }
  static uint64_t Sequence(const Component* c) { return c->sequence_; }
  static uint8_t Phases(const Component* c) { return c->phases_; }
};

namespace {
// Order decides first, then sequence: order -1, sequence 20 runs before order 0, sequence 7, which
// runs before order 0, sequence 9. Sequences must differ, or the searches in Merge would take two
// components for one.
bool RunsBefore(const Component* a, const Component* b) {
  const int oa = DispatcherAccess::Order(a), ob = DispatcherAccess::Order(b);
  if (oa != ob) return oa < ob;
  return DispatcherAccess::Sequence(a) < DispatcherAccess::Sequence(b);
}

// Adds the sorted `fresh` components that override `phase` (all of them for kAllPhases)
// to the sorted `list`.
void MergeInto(std::vector<Component*>& list, const std::vector<Component*>& fresh, uint8_t phase) {
  const size_t middle = list.size();
  for (Component* c : fresh) {
    if (phase == kAllPhases || (DispatcherAccess::Phases(c) & phase) != 0) list.push_back(c);
  }
  if (list.size() == middle) return;
  // Both halves are sorted by RunsBefore, the old entries up to `middle` and the new ones after
  // it, as inplace_merge requires.
  std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(middle), list.end(), RunsBefore);
}

bool Gone(const Component* c) { return !DispatcherAccess::Live(c); }

// Drops from the sorted `list` the entries no longer live, all of which are in `removed`.
void DropRemoved(std::vector<Component*>& list, const std::vector<Component*>& removed) {
  auto first = list.end();
  for (const Component* c : removed) {
    // Narrows to the earliest place a dead entry can sit, so everything before it stays untouched.
    // A component that is live again is skipped and keeps its place.
    if (Gone(c)) first = std::min(first, std::lower_bound(list.begin(), first, c, RunsBefore));
  }
  list.erase(std::remove_if(first, list.end(), Gone), list.end());
}
}  // namespace

void Dispatcher::Add(Component* component) {
  component->live_ = true;
  // Order and phases are read only here, so a type that changes its answer later is not noticed
  // until it is added again.
  component->order_ = component->ExecutionOrder();
  component->phases_ = component->OverriddenPhases();
  pending_.push_back(component);
}

void Dispatcher::Remove(Component* component) {
  // Clearing the flag makes a running pass skip the component at once, but its pointer stays in
  // the lists until the next merge.
  component->live_ = false;
  removed_.push_back(component);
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
    // Cleared even when the start is then skipped, so that the component can be queued again.
    c->startQueued_ = false;
    if (c->live_ && !c->started_ && !c->IsDestroyed()) {
      // Set before the call, so a Start that throws is not tried again and the component still
      // joins the passes.
      c->started_ = true;
      CallSafely(*c, "Start", [c] { c->Start(); });
    }
  }
  startQueue_.clear();
}

void Dispatcher::Merge() {
  if (!removed_.empty()) {
    for (auto* list : {&live_, &fixedUpdates_, &updates_, &lateUpdates_}) DropRemoved(*list, removed_);
    std::erase_if(pending_, Gone);
    // The queued flag is reset along with the entry; left set, it would make QueueStart ignore the
    // component after it is enabled again.
    std::erase_if(startQueue_, [](Component* c) {
      if (c->live_) return false;
      c->startQueued_ = false;
      return true;
    });
    removed_.clear();
  }
  if (pending_.empty()) return;
  // A component may have been removed and re-added before a merge.
  std::sort(pending_.begin(), pending_.end(), RunsBefore);
  // Sorting has put repeated pointers side by side, which std::unique depends on.
  pending_.erase(std::unique(pending_.begin(), pending_.end()), pending_.end());
  // A component removed and added again between merges is still in `live_`; merging it a second
  // time would call it twice per pass.
  std::erase_if(pending_, [this](Component* c) {
    return std::binary_search(live_.begin(), live_.end(), c, RunsBefore);
  });
  MergeInto(live_, pending_, kAllPhases);
  MergeInto(fixedUpdates_, pending_, kFixedUpdatePhase);
  MergeInto(updates_, pending_, kUpdatePhase);
  MergeInto(lateUpdates_, pending_, kLateUpdatePhase);
  pending_.clear();
}

void Dispatcher::Compact() {
  // Does nothing during a pass, whose loop still indexes the lists, so removed components must
  // stay allocated until a merge after it.
  if (!passing_) Merge();
}

template <class F>
void Dispatcher::Pass(const std::vector<Component*>& list, const char* phase, F call) {
  Merge();
  passing_ = true;
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // Tested at each step, because an earlier callback in this pass may have removed the
    // component.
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
  Pass(fixedUpdates_, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}
void Dispatcher::UpdatePass() {
  Pass(updates_, "Update", [](Component* c) { c->Update(); });
}
void Dispatcher::LateUpdatePass() {
  Pass(lateUpdates_, "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

void Dispatcher::ForEachLive(const std::function<void(Component&)>& f) {
  Merge();
  passing_ = true;
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    // Unlike Pass, this includes components whose Start has not run yet.
    if (live_[i]->live_) f(*live_[i]);
  }
  passing_ = false;
}

}  // namespace engine

#pragma once
// Keeps the components that are enabled on active objects, in execution order, and calls
// their per-step callbacks. Components enabled during a pass join at the next pass. Each
// phase walks only the components whose type overrides it (found once, when a component
// goes live), so the many components with nothing to do per step cost nothing per step.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class Dispatcher {
 public:
  void Add(Component* component);
  void Remove(Component* component);
  void QueueStart(Component* component);
  void RunPendingStarts();
  void FixedUpdatePass();
  void UpdatePass();
  void LateUpdatePass();
  // Every live component, in execution order (for application-wide notices like pause).
  void ForEachLive(const std::function<void(Component&)>& f);
  // Drops removed components; called before their memory is released.
  void Compact();
  uint64_t NextSequence() { return nextSequence_++; }

 private:
  template <class F>
  void Pass(const std::vector<Component*>& list, const char* phase, F call);
  void Merge();

  std::vector<Component*> live_;
  // The live components that override each phase, in the same order as live_.
  std::vector<Component*> fixedUpdates_;
  std::vector<Component*> updates_;
  std::vector<Component*> lateUpdates_;
  std::vector<Component*> pending_;
  std::vector<Component*> startQueue_;
  // Removed since the last merge; the merge looks for them only from where the first of
  // them would sit, as what is removed is mostly what was added last.
  std::vector<Component*> removed_;
  bool passing_ = false;
  uint64_t nextSequence_ = 1;
};

// Runs one callback of a component, logging (with the component and object names) and
// swallowing any exception so that the frame goes on for the others.
void CallSafely(Component& component, std::string_view what, const std::function<void()>& call);

}  // namespace engine

#pragma once
// Routines, delayed calls by name and delayed destruction.
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Object;

class Scheduler {
 public:
  enum class Phase { Frame, FixedStep, EndOfFrame };

  RoutineHandle Start(Component& owner, Routine routine);
  // Starts a routine whose coroutine was already released from its Routine object.
  std::shared_ptr<RoutineState> StartHandle(Component& owner, Routine::Handle handle);
  void Stop(RoutineState& state);
  void StopAll(const Component& owner);
  void Resume(Phase phase);
  int64_t CurrentPass() const { return pass_; }

  void Invoke(Component& owner, std::string name, float delay, float rate, std::function<void()> call);
  void CancelInvoke(const Component& owner, std::string_view name);  // empty name: all
  bool IsInvoking(const Component& owner, std::string_view name) const;
  void RunInvokes();

  void DestroyLater(Object& object, float delay);
  // Objects whose destruction delay has run out.
  std::vector<std::shared_ptr<Object>> TakeDueDestructions();

  void Clear();

 private:
  void ResumeOne(const std::shared_ptr<RoutineState>& state);
  bool Due(const RoutineState& state, Phase phase) const;

  struct InvokeEntry {
    Component* owner;
    std::weak_ptr<const Object> alive;
    std::string name;
    double dueTime;
    int64_t dueAfterFrame;
    float rate;
    std::function<void()> call;
    bool cancelled = false;
  };
  struct DelayedDestroy {
    std::weak_ptr<Object> object;
    double dueTime;
    uint64_t order;  // of the requests, so that those due together go in the order asked
  };
  // Earliest due on top: a frame looks only at what has come due, not at every object
  // waiting (a shooting match keeps thousands of bullets, holes and sparks waiting).
  struct LaterDue {
    bool operator()(const DelayedDestroy& a, const DelayedDestroy& b) const {
      return a.dueTime != b.dueTime ? a.dueTime > b.dueTime : a.order > b.order;
    }
  };

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<std::shared_ptr<InvokeEntry>> invokes_;
  std::priority_queue<DelayedDestroy, std::vector<DelayedDestroy>, LaterDue> destroys_;
  uint64_t destroyOrder_ = 0;
  int64_t pass_ = 1;
};

}  // namespace engine

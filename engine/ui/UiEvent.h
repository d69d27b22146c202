#pragma once
// A widget's event (a button's click, a slider's value change). Listeners are
// added in code; calls bound in data name a target object and a message
// handler (Component::OnMessage) and carry a constant argument, or the
// event's own value with `Dynamic`. Bound calls run first, in data order, then
// the code listeners in the order they were added.
//
// Argument types the handler receives (std::any): Int int, Float float,
// String std::string, Bool bool, Object GameObject*, Dynamic the event's value
// (bool, int, float or std::string), None nothing.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {

enum class CallArgument { None, Int, Float, String, Bool, Object, Dynamic };

struct PersistentCall {
  Ref<GameObject> target;
  std::string method;
  CallArgument argument = CallArgument::None;
  int intArgument = 0;
  float floatArgument = 0;
  std::string stringArgument;
  bool boolArgument = false;
  Ref<GameObject> objectArgument;

  void Fields(FieldVisitor& v);
  // Sends the message; a missing target or receiver is skipped.
  void Call(const std::any& dynamicValue) const;
};

template <class... Args>
class UiEvent {
 public:
  static_assert(sizeof...(Args) <= 1, "UI events carry at most one value");

  uint64_t AddListener(std::function<void(Args...)> listener) { return listeners_.Subscribe(std::move(listener)); }
  void RemoveListener(uint64_t id) { listeners_.Unsubscribe(id); }

  void Invoke(Args... args) {
    std::any value;
    if constexpr (sizeof...(Args) == 1) value = std::any(args...);
    const auto calls = persistentCalls;  // a call may rebind the event
    for (const PersistentCall& call : calls) call.Call(value);
    listeners_.Invoke(args...);
  }

  std::vector<PersistentCall> persistentCalls;
  void Fields(FieldVisitor& v) { FIELD(v, persistentCalls); }

 private:
  Event<Args...> listeners_;
};

}  // namespace engine

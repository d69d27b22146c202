#pragma once
// Components the engine or the game looks up often (the UI event system, the game's
// registries), listed by type while they are enabled instead of searched for. A type
// joins in OnEnable and leaves in OnDisable:
//   void OnEnable() override { Runtime::Current().Registered().Add(*this); }
//   void OnDisable() override { Runtime::Current().Registered().Remove(*this); }
// First<T>() is then the earliest enabled one still enabled, whatever the scene size.
#include <algorithm>
#include <vector>

#include "engine/core/TypeSlot.h"

namespace engine {

class Component;

class Registry {
 public:
  template <class T>
  void Add(T& component) {
    auto& list = ListFor(detail::TypeSlot<T>());
    if (std::find(list.begin(), list.end(), &component) == list.end()) list.push_back(&component);
  }
  template <class T>
  void Remove(T& component) {
    auto& list = ListFor(detail::TypeSlot<T>());
    std::erase(list, static_cast<Component*>(&component));
  }
  template <class T>
  T* First() const {
    const auto* list = Find(detail::TypeSlot<T>());
    return list != nullptr && !list->empty() ? static_cast<T*>(list->front()) : nullptr;
  }
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> out;
    if (const auto* list = Find(detail::TypeSlot<T>())) {
      for (Component* c : *list) out.push_back(static_cast<T*>(c));
    }
    return out;
  }

 private:
  std::vector<Component*>& ListFor(int slot);
  const std::vector<Component*>* Find(int slot) const;

  std::vector<std::vector<Component*>> byType_;
};

}  // namespace engine

#pragma once
// Static multicast events: synchronous and re-entrant. A handler may unsubscribe itself
// or others during dispatch; handlers whose owner object was destroyed are dropped.
//
//   static Event<Dravik_CarControllerV3*> OnPlayerSpawned;
//   OnPlayerSpawned.Subscribe(this, [this](auto* car) { ... });
//   OnPlayerSpawned.Unsubscribe(this);
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for Unsubscribe(id). With an owner, the handler lives while it does.
  uint64_t Subscribe(const Object* owner, Handler handler) {
    auto entry = std::make_shared<Entry>();
    entry->id = nextId_++;
    entry->handler = std::move(handler);
    if (owner != nullptr) {
      entry->owner = owner->weak_from_this();
      entry->ownerRaw = owner;
    }
    entries_.push_back(std::move(entry));
    return entries_.back()->id;
  }
  uint64_t Subscribe(Handler handler) { return Subscribe(nullptr, std::move(handler)); }

  void Unsubscribe(uint64_t id) {
    RemoveIf([id](const Entry& e) { return e.id == id; });
  }
  // Every handler this owner subscribed.
  void Unsubscribe(const Object* owner) {
    RemoveIf([owner](const Entry& e) { return e.ownerRaw == owner; });
  }
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  void Invoke(Args... args) {
    const auto snapshot = entries_;  // handlers may change the list while we call them
    for (const auto& entry : snapshot) {
      if (entry->removed) continue;
      if (entry->ownerRaw != nullptr) {
        auto owner = entry->owner.lock();
        if (!owner || owner->IsDestroyed()) {
          Unsubscribe(entry->id);
          continue;
        }
      }
      entry->handler(args...);
    }
  }

  size_t HandlerCount() const {
    size_t n = 0;
    for (const auto& e : entries_) {
      if (!e->removed && (e->ownerRaw == nullptr || !e->owner.expired())) ++n;
    }
    return n;
  }

 private:
  struct Entry {
    uint64_t id = 0;
    Handler handler;
    std::weak_ptr<const Object> owner;
    const Object* ownerRaw = nullptr;
    bool removed = false;
  };
  template <class Pred>
  void RemoveIf(Pred pred) {
    for (auto& e : entries_) {
      if (pred(*e)) e->removed = true;
    }
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace engine

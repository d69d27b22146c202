#include "engine/physics/CallbackDispatch.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

template <class F>
void DeliverOver(std::span<const std::shared_ptr<Component>> components, const char* what, F& call) {
  for (const auto& c : components) {
    if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
    CallSafely(*c, what, [&] { call(*c); });
  }
}

template <class F>
void DeliverTo(GameObject& object, const char* what, F call) {
  // Over a copy, as a callback may add or remove components; an object's few fit on the
  // stack, so an event costs no allocation.
  constexpr size_t kOnStack = 16;
  const auto& live = object.Components();
  const size_t count = live.size();
  if (count > kOnStack) {
    const std::vector<std::shared_ptr<Component>> copy = live;
    DeliverOver(std::span(copy), what, call);
    return;
  }
  std::array<std::shared_ptr<Component>, kOnStack> held;
  std::copy(live.begin(), live.end(), held.begin());
  DeliverOver(std::span(held.data(), count), what, call);
}

// Whether a component of the object takes these callbacks (kCollisionCalls or kTriggerCalls).
bool Listens(const GameObject& object, uint8_t calls) {
  for (const auto& c : object.Components())
    if ((c->OverriddenPhases() & calls) != 0) return true;
  return false;
}

// The object of the collider's body when it sits on another (ancestor) object.
GameObject* BodyObject(const Collider& self) {
  Rigidbody* body = self.attachedRigidbody();
  if (body == nullptr || &body->gameObject() == &self.gameObject() || body->IsDestroyed()) return nullptr;
  return &body->gameObject();
}

// Whether any component that would hear of the collider's events takes them, so that the
// many bodies nobody listens to (a ragdoll's bones) cost no event.
bool Heard(const Collider& self, uint8_t calls) {
  if (Listens(self.gameObject(), calls)) return true;
  const GameObject* body = BodyObject(self);
  return body != nullptr && Listens(*body, calls);
}

// Calls `call` on the listening components of the collider's object and, when its body
// sits on another (ancestor) object, on the body's components too.
template <class F>
void Deliver(Collider& self, uint8_t calls, const char* what, F call) {
  GameObject& own = self.gameObject();
  if (Listens(own, calls)) DeliverTo(own, what, call);
  if (GameObject* body = BodyObject(self); body != nullptr && Listens(*body, calls)) DeliverTo(*body, what, call);
}

const char* NameOf(TriggerPhase phase) {
  switch (phase) {
    case TriggerPhase::Enter: return "OnTriggerEnter";
    case TriggerPhase::Stay: return "OnTriggerStay";
    case TriggerPhase::Exit: return "OnTriggerExit";
  }
  return "OnTrigger";
}

const char* NameOf(ContactPhase phase) {
  switch (phase) {
    case ContactPhase::Enter: return "OnCollisionEnter";
    case ContactPhase::Stay: return "OnCollisionStay";
    case ContactPhase::Exit: return "OnCollisionExit";
  }
  return "OnCollision";
}

// Each side of a pair in turn: (self id, other id).
std::pair<int, int> Side(const ColliderPair& pair, int side) {
  return side == 0 ? std::pair{pair.a, pair.b} : std::pair{pair.b, pair.a};
}

}  // namespace

void CallbackDispatch::Triggers(const PhysicsWorld& world, const std::vector<TriggerEvent>& events) {
  for (const TriggerEvent& event : events) {
    for (int side = 0; side < 2; ++side) {
      const auto [selfId, otherId] = Side(event.pair, side);
      Collider* self = world.ColliderById(selfId);
      Collider* other = world.ColliderById(otherId);
      if (self == nullptr || other == nullptr) continue;
      if (!Heard(*self, kTriggerCalls)) continue;
      Deliver(*self, kTriggerCalls, NameOf(event.phase), [&](Component& c) {
        if (world.ColliderById(otherId) != other) return;
        switch (event.phase) {
          case TriggerPhase::Enter: c.OnTriggerEnter(*other); break;
          case TriggerPhase::Stay: c.OnTriggerStay(*other); break;
          case TriggerPhase::Exit: c.OnTriggerExit(*other); break;
        }
      });
    }
  }
}

bool CallbackDispatch::HearsContacts(const Collider& collider) { return Heard(collider, kCollisionCalls); }

void CallbackDispatch::Contacts(const PhysicsWorld& world, const std::vector<ContactEvent>& events) {
  for (const ContactEvent& event : events) {
    for (int side = 0; side < 2; ++side) {
      const auto [selfId, otherId] = Side(event.pair, side);
      Collider* self = world.ColliderById(selfId);
      Collider* other = world.ColliderById(otherId);
      if (self == nullptr || other == nullptr) continue;
      if (!Heard(*self, kCollisionCalls)) continue;
      Collision collision;
      collision.collider = other;
      collision.rigidbody = other->attachedRigidbody();
      collision.gameObject = &other->gameObject();
      collision.transform = collision.rigidbody ? &collision.rigidbody->transform() : &other->transform();
      const float sign = side == 0 ? 1.f : -1.f;
      collision.relativeVelocity = event.relativeVelocity * sign;
      collision.impulse = event.impulse * sign;
      collision.contacts.reserve(event.points.size());
      for (ContactPoint cp : event.points) {
        cp.normal *= sign;
        if (side == 1) std::swap(cp.thisCollider, cp.otherCollider);
        collision.contacts.push_back(cp);
      }
      Deliver(*self, kCollisionCalls, NameOf(event.phase), [&](Component& c) {
        if (world.ColliderById(otherId) != other) return;
        switch (event.phase) {
          case ContactPhase::Enter: c.OnCollisionEnter(collision); break;
          case ContactPhase::Stay: c.OnCollisionStay(collision); break;
          case ContactPhase::Exit: c.OnCollisionExit(collision); break;
        }
      });
    }
  }
}

}  // namespace engine

#pragma once
// Delivers a step's trigger and contact events to the components of each collider's
// object and, when the collider's body sits on an ancestor, of the body's object. Only
// enabled components of active objects hear them; a collider removed by an earlier
// callback of the same step hears nothing more, and is reported to no one.
#include <vector>

#include "engine/physics/ContactTracker.h"

namespace engine {

class Collider;
class PhysicsWorld;

class CallbackDispatch {
 public:
  static void Triggers(const PhysicsWorld& world, const std::vector<TriggerEvent>& events);
  static void Contacts(const PhysicsWorld& world, const std::vector<ContactEvent>& events);
  // Whether a component would hear of the collider's contacts (none listens on most bodies).
  static bool HearsContacts(const Collider& collider);
};

}  // namespace engine

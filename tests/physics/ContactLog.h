#pragma once
// A component that writes the trigger and contact callbacks its object receives.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace physics_test {

class ContactLog : public engine::Component {
  ENGINE_COMPONENT(ContactLog)
 public:
  // "TriggerEnter Other", "CollisionStay Other", … with the other collider's object name.
  std::vector<std::string> events;
  // The first contact enter as delivered (its pointers are valid during the callback only).
  engine::Collision firstEnter;
  bool entered = false;

  void OnTriggerEnter(engine::Collider& other) override { Add("TriggerEnter", other); }
  void OnTriggerStay(engine::Collider& other) override { Add("TriggerStay", other); }
  void OnTriggerExit(engine::Collider& other) override { Add("TriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& c) override { Record("CollisionEnter", c); }
  void OnCollisionStay(const engine::Collision& c) override { Record("CollisionStay", c); }
  void OnCollisionExit(const engine::Collision& c) override { Record("CollisionExit", c); }

  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }

 private:
  void Add(const char* what, engine::Collider& other) { events.push_back(std::string(what) + " " + other.gameObject().Name()); }
  void Record(const char* what, const engine::Collision& c) {
    events.push_back(std::string(what) + " " + c.gameObject->Name());
    if (!entered && std::string(what) == "CollisionEnter") {
      firstEnter = c;
      entered = true;
    }
  }
};

}  // namespace physics_test

#pragma once
// Which pairs of colliders touch or overlap from one physics step to the next. Reads the
// contact manifolds Bullet keeps after a step and turns them into enter, stay and exit
// events: overlaps of triggers, and contacts with their points, impulse and impact speed.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision.h"

class btCollisionDispatcher;

namespace engine {

class Collider;
class PhysicsWorld;

enum class TriggerPhase { Enter, Stay, Exit };
enum class ContactPhase { Enter, Stay, Exit };

// Two colliders by id, the smaller first.
struct ColliderPair {
  int a = 0, b = 0;
  bool operator==(const ColliderPair&) const = default;
};

struct ColliderPairHash {
  size_t operator()(const ColliderPair& p) const {
    return std::hash<uint64_t>{}((uint64_t(uint32_t(p.a)) << 32) | uint32_t(p.b));
  }
};

struct TriggerEvent {
  ColliderPair pair;
  TriggerPhase phase = TriggerPhase::Enter;
};

struct ContactEvent {
  ColliderPair pair;
  ContactPhase phase = ContactPhase::Enter;
  std::vector<ContactPoint> points;  // as seen from pair.a: normals point from b to a; none on exit
  Vec3 impulse{0.f};                 // applied on a
  Vec3 relativeVelocity{0.f};        // of b relative to a
};

class ContactTracker {
 public:
  // Velocity of a collider's body at a world point as the step began (zero when static).
  using VelocityAt = std::function<Vec3(const Collider&, const Vec3&)>;
  // Whether anyone hears of the collider's contacts.
  using Heard = std::function<bool(const Collider&)>;

  // Compares this step's manifolds with the pairs seen before; the events wait until taken.
  // Pairs nobody hears of are still followed from step to step, but make no enter or stay
  // event; their exit events are kept, for a listener that joined meanwhile.
  void Collect(btCollisionDispatcher& dispatcher, const PhysicsWorld& world, const VelocityAt& velocityAt,
               const Heard& heard);
  // A collider that left the world: its pairs end without exit events.
  void Forget(int colliderId);

  std::vector<TriggerEvent> TakeTriggers() { return std::exchange(triggers_, {}); }
  std::vector<ContactEvent> TakeContacts() { return std::exchange(contacts_, {}); }

 private:
  std::unordered_map<ColliderPair, bool, ColliderPairHash> triggerPairs_;  // value: seen this step
  static constexpr size_t kUnheard = ~size_t{0};
  struct Touching {
    bool seen = false;  // this step
    size_t event = 0;   // its event in contacts_ this step, or kUnheard
  };
  std::unordered_map<ColliderPair, Touching, ColliderPairHash> contactPairs_;
  std::vector<TriggerEvent> triggers_;
  std::vector<ContactEvent> contacts_;
};

}  // namespace engine

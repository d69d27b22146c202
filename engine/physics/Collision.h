#pragma once
// What a contact callback receives. The pointers are valid during the callback only; keep
// Ref<> handles to anything needed later.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vec3 point{0.f};
  Vec3 normal{0.f};  // unit, pointing from the other collider towards this one
  float separation = 0;  // negative while the two overlap (metres)
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body; null for a static collider
  GameObject* gameObject = nullptr;  // the other collider's object
  Transform* transform = nullptr;
  // Velocity of the other side relative to this one at the first contact point (m/s).
  Vec3 relativeVelocity{0.f};
  // Total impulse the solver applied on this side during the last step (N·s).
  Vec3 impulse{0.f};
  std::vector<ContactPoint> contacts;
};

}  // namespace engine

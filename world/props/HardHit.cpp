/*
 * One yes-or-no test on a collision, combining a tag check with a strict speed limit.
 */
#include "world/props/HardHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

bool IsHardPlayerHit(const engine::Collision& collision, float speed) {
  const engine::Rigidbody* body = collision.rigidbody;
  if (body == nullptr) return false;
  // The tag may sit on the contact's object or on the rigidbody's object; either one counts.
  const bool player = (collision.gameObject != nullptr && collision.gameObject->CompareTag("Player")) ||
                      body->gameObject().CompareTag("Player");
  return player && engine::math::Magnitude(collision.relativeVelocity) > speed;
}

}  // namespace game

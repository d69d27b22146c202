/*
 * Delivers one hit to the receivers of the struck object, or failing that to those of its
 * rigidbody's object, and reports how many took it.
 */
#include "character/combat/DamageReceiver.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

HitDelivery CallAll(const engine::GameObject& target, const DamageHit& hit) {
  HitDelivery out;
  // Copied first: a receiver may add or remove components while it takes the hit.
  const std::vector<DamageReceiver*> receivers = target.GetComponents<DamageReceiver>();
  for (DamageReceiver* r : receivers) {
    if (!r->LeavesMarks()) out.marks = false;
    r->ReceiveHit(hit);
    ++out.receivers;
  }
  return out;
}

}  // namespace

HitDelivery DeliverHit(engine::GameObject& struck, const DamageHit& hit) {
  HitDelivery out = CallAll(struck, hit);
  if (out.receivers > 0) return out;
  const engine::Collider* collider = struck.GetComponent<engine::Collider>();
  const engine::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
  // A car's door collider may hold no receiver while the car's body does; the second test avoids
  // asking the same object twice.
  if (body != nullptr && &body->gameObject() != &struck) out = CallAll(body->gameObject(), hit);
  return out;
}

}  // namespace game

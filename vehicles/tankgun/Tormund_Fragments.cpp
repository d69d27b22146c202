#include "vehicles/tankgun/Tormund_Fragments.h"

#include "engine/assets/LayerTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

namespace game {

void Tormund_Fragments::Awake() {
  if (!rigid) rigid = GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = rigid.Get()) body->isKinematic = true;
}

void Tormund_Fragments::FixedUpdate() {
  engine::Rigidbody* body = rigid.Get();
  // Only a held piece that is awake looks behind it: once loose (by this ray, a blow or a
  // blast) there is nothing left to release, and a piece nothing has moved for a while sleeps
  // like any resting body, so a standing wall costs no rays.
  if (released || body == nullptr || !body->isKinematic || body->IsSleeping()) return;
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(transform().Position(), -transform().Forward(), hit) && hit.rigidbody != nullptr &&
      !hit.rigidbody->isKinematic) {
    body->isKinematic = false;
    released = true;
  }
}

void Tormund_Fragments::OnCollisionEnter(const engine::Collision& collision) {
  engine::Rigidbody* body = rigid.Get();
  if (body == nullptr || collision.gameObject == nullptr) return;
  if (engine::math::Magnitude(collision.relativeVelocity) < kLooseningSpeed) return;
  if (collision.gameObject->Layer() == engine::LayerTable::NameToLayer(kFragmentLayer)) return;
  body->isKinematic = false;
}

}  // namespace game

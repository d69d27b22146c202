/*
 * Collisions and weapon hits meet in DestroyWithBulletTank, which does its work once per prop: it
 * hides the model, disables its colliders, schedules removal and then wakes the pieces below.
 */
#include "world/props/DestroyCityObjects.h"

#include <functional>

#include "engine/core/Find.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "world/props/HardHit.h"

namespace game {

void DestroyCityObjects::OnCollisionEnter(const engine::Collision& collision) {
  if (IsHardPlayerHit(collision, kBreakingSpeed)) DestroyWithBulletTank();
}

void DestroyCityObjects::DestroyWithBulletTank() {
  if (broken_) return;
  // The flag makes a second hit during the 3 s before removal return early instead of scheduling
  // another Destroy.
  broken_ = true;
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
  for (engine::Collider* collider : GetComponents<engine::Collider>()) collider->SetEnabled(false);
  // A blast may have set the body loose; the pieces below it must not be carried off.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  engine::Destroy(&gameObject(), kRemoveSeconds);
  // Calls itself to reach nested pieces, so it needs a named std::function captured by reference.
  const std::function<void(engine::Transform&)> activate = [&activate](engine::Transform& parent) {
    for (engine::Transform* child : parent.Children()) {
      child->gameObject().SetActive(true);
      activate(*child);
    }
  };
  activate(transform());
}

}  // namespace game

#include "world/traffic/TrafficContract.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficFactory.h"

namespace game {

void TrafficContract::OnCollisionEnter(const engine::Collision& collision) {
  // The tag sits on the car's root, which holds the body; the collider may be a child.
  engine::GameObject* hit = collision.rigidbody ? &collision.rigidbody->gameObject() : collision.gameObject;
  if (hit != nullptr && hit->CompareTag(engine::TrafficFactory::kCarTag)) hit->SetActive(false);
}

}  // namespace game

/*
 * Gives a spawned projectile a limited life and a single hit. Trigger and solid contacts both end
 * in Strike, which removes the object and takes health only where the touched object itself holds
 * both the controller and PlayerAbillitys.
 */
#include "world/police/Npc_Bullet.h"

#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

void Npc_Bullet::Start() { engine::Destroy(&gameObject(), kLifeSeconds); }

void Npc_Bullet::OnTriggerEnter(engine::Collider& other) { Strike(other.gameObject()); }

void Npc_Bullet::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject != nullptr) Strike(*collision.gameObject);
}

void Npc_Bullet::Strike(engine::GameObject& what) {
  if (spent_) return;
  // Latched before the effects, so a further contact returns at the check above.
  spent_ = true;
  if (what.GetComponent<ThirdPersonController>() != nullptr) {
    if (auto* health = what.GetComponent<PlayerAbillitys>()) health->Health -= DecraseHealth;
  }
  engine::Destroy(&gameObject());
}

}  // namespace game

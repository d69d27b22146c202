/*
 * Turns a hand's trigger contact into a fist hit while the controller is attacking, with the
 * direction taken from the character's facing, not the hand's motion.
 */
#include "character/combat/FistTrigger.h"

#include "character/combat/DamageReceiver.h"
#include "character/controller/ThirdPersonController.h"
#include "engine/physics/Collider.h"

namespace game {

void FistTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!Controller || !Controller->IsAttacking) return;
  DamageHit hit;
  hit.kind = DamageHit::Kind::Fist;
  hit.point = transform().Position();
  hit.direction = Controller->transform().Forward();
  hit.source = &gameObject();
  DeliverHit(other.gameObject(), hit);
}

}  // namespace game

/*
 * Rewrites the reach ray's height as a character crosses the trigger, 3 m on entering and 1 m on
 * leaving. A collider counts only if its own object carries ThirdPersonController; parents are not
 * searched.
 */
#include "vehicles/boarding/TriggerMonsterRay.h"

#include "character/controller/ThirdPersonController.h"
#include "engine/physics/Collider.h"
#include "vehicles/enterexit/Zelmar_EnterExitPlayer.h"

namespace game {

namespace {
void SetRayHeight(engine::Collider& other, float height) {
  engine::GameObject& object = other.gameObject();
  if (object.GetComponent<ThirdPersonController>() == nullptr) return;
  if (auto* player = object.GetComponent<Zelmar_EnterExitPlayer>()) player->rayHeight = height;
}
}  // namespace

void TriggerMonsterRay::OnTriggerEnter(engine::Collider& other) { SetRayHeight(other, kInside); }
void TriggerMonsterRay::OnTriggerExit(engine::Collider& other) { SetRayHeight(other, kOutside); }

}  // namespace game

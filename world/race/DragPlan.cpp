/*
 * The tag of the collider entering the trigger picks the panel, and Finish then holds the player's
 * car, shows that panel, removes the opponent and deactivates this object.
 */
#include "world/race/DragPlan.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "world/race/DragRacerDriver.h"
#include "world/race/DragRacingActivitor.h"

namespace game {

void DragPlan::OnTriggerEnter(engine::Collider& other) {
  if (!gameObject().ActiveInHierarchy()) return;  // a second car in the same step
  // DragRacerDriver retags the opponent's body colliders in Awake, so they don't match this
  // branch.
  if (other.CompareTag("BodyCollider")) {
    Finish(Woner.Get());
  } else if (other.CompareTag(DragRacerDriver::kColliderTag)) {
    Finish(Failure.Get());
  }
}

void DragPlan::Finish(engine::GameObject* panel) {
  if (DRA) DRA->isKinematicc();
  if (panel) panel->SetActive(true);
  if (engine::GameObject* opponent = engine::GameObject::FindWithTag(DragRacerDriver::kCarTag)) engine::Destroy(opponent);
  gameObject().SetActive(false);
}

}  // namespace game

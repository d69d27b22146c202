/*
 * Reports the first car collision to the level's ParkManager, then ignores the rest.
 */
#include "world/park/IntersectObj.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "world/park/ParkManager.h"

namespace game {

void IntersectObj::OnCollisionEnter(const engine::Collision& collision) {
  if (alreadyHit_ || !ParkMng || collision.gameObject == nullptr) return;
  if (collision.gameObject->GetComponentInParent<Dravik_CarControllerV3>() == nullptr) return;
  // Set after the car test, so other objects bumping it don't use up the hit.
  alreadyHit_ = true;
  ParkMng->CheckAcsident(1);
  ParkMng->AcsidentPlay();
}

}  // namespace game

/*
 * Passes the car's resting state to ParkManager, which fills the bar from it.
 */
#include "world/park/ParkCollider.h"

#include "engine/physics/Collider.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "world/park/ParkManager.h"

namespace game {

void ParkCollider::OnTriggerStay(engine::Collider& other) {
  if (!ParkMng || !other.CompareTag("BodyCollider")) return;
  if (auto* car = other.GetComponentInParent<Dravik_CarControllerV3>()) ParkMng->CheckingPark(car->speed < kRestingSpeed);
}

void ParkCollider::OnTriggerExit(engine::Collider& other) {
  // Needed because stay events end once the body is out, and the last true would otherwise stand.
  if (ParkMng && other.CompareTag("BodyCollider")) ParkMng->CheckingPark(false);
}

}  // namespace game

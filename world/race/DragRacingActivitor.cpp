/*
 * Does two separate jobs. At start it enables the controls and leaves at most one random strip
 * active; at the finish isKinematicc freezes the active player car's body, and a coroutine frees
 * it after the wait.
 */
#include "world/race/DragRacingActivitor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/hud/Dravik_MobileButtons.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void DragRacingActivitor::Awake() {
  OnMessage("HideAllDrags", [this] { HideAllDrags(); });
}

void DragRacingActivitor::Start() { ActiveRand(); }

void DragRacingActivitor::HideAllDrags() {
  for (const auto& strip : Drags) {
    if (strip) strip->SetActive(false);
  }
}

void DragRacingActivitor::ActiveRand() {
  if (DisNOs) DisNOs->SetInteractable(true);
  if (CheatCode) CheatCode->SetInteractable(true);
  if (mobilo) mobilo->IsDraging = false;
  // Strips go off before the pick, so one shown earlier can't stay on beside the new one.
  HideAllDrags();
  if (Drags.empty()) return;
  const auto& chosen = Drags[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Drags.size())))];
  if (chosen) chosen->SetActive(true);
}

void DragRacingActivitor::isKinematicc() {
  // The car driven now, not one cached at the map's start: a car boarded later is held too.
  Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  Dravik_CarControllerV3* car = registry ? registry->activePlayerVehicle.Get() : nullptr;
  auto* body = car ? car->GetComponent<engine::Rigidbody>() : nullptr;
  if (body == nullptr) return;
  body->isKinematic = true;
  StartCoroutine(Release(car));
}

// The car is passed along so the one that was frozen is released, even if the player has switched
// cars by then.
engine::Routine DragRacingActivitor::Release(engine::Ref<Dravik_CarControllerV3> car) {
  co_await engine::WaitSeconds(kFreezeSeconds);
  // The car may be gone after the wait, so the reference is tested again.
  if (car) {
    if (auto* body = car->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
  }
}

}  // namespace game

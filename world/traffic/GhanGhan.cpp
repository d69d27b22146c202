/*
 * Start launches a coroutine that waits, then enables the two car components.
 */
#include "world/traffic/GhanGhan.h"

#include "engine/core/GameObject.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "world/ai/Dravik_AICarController.h"

namespace game {

void GhanGhan::Start() { StartCoroutine(SwitchOn()); }

engine::Routine GhanGhan::SwitchOn() {
  co_await engine::WaitSeconds(5.f);
  // Each component is looked up after the wait and skipped if absent, so one alone is still
  // enabled.
  if (auto* driver = gameObject().GetComponent<Dravik_AICarController>()) driver->SetEnabled(true);
  if (auto* car = gameObject().GetComponent<Dravik_CarControllerV3>()) car->SetEnabled(true);
}

}  // namespace game

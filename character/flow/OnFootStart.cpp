/*
 * Acts once at start, and only when the option is set and Player is assigned. The scene objects
 * are swapped at once, while the car is left to a coroutine because it may not have spawned yet.
 */
#include "character/flow/OnFootStart.h"

#include "character/flow/OnFootOption.h"
#include "engine/core/Runtime.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void OnFootStart::Start() {
  if (!engine::Runtime::Current().GetSystem<OnFootOption>().startOnFoot || !Player) return;
  Player->SetActive(true);
  if (DrivingCamera) DrivingCamera->SetActive(false);
  if (DrivingCanvas) DrivingCanvas->SetActive(false);
  StartCoroutine(ParkTheCar());
}

engine::Routine OnFootStart::ParkTheCar() {
  const auto car = [] {
    Dravik_SceneManager* registry = Dravik_SceneManager::Instance();
    return registry ? registry->activePlayerVehicle.Get() : nullptr;
  };
  // The lambda looks the vehicle up afresh on each check, so a registry that doesn't exist yet
  // counts as no car and the wait goes on.
  co_await engine::WaitUntil([&] { return car() != nullptr; });
  car()->gameObject().SendMessage("SetCanControl", false);
  car()->gameObject().SendMessage("SetEngine", false);
}

}  // namespace game

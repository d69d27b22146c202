/*
 * Start launches a coroutine that waits for the registry to hold an active player vehicle, writes
 * the player's seating state, and then activates the player object. Without a Player nothing runs.
 */
#include "vehicles/flow/PlayerStart.h"

#include "character/flow/OnFootOption.h"
#include "engine/core/Runtime.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicles/enterexit/Zelmar_EnterExitPlayer.h"
#include "vehicles/enterexit/Zelmar_EnterExitVehicle.h"

namespace game {

void PlayerStart::Start() {
  if (Player) StartCoroutine(Begin());
}

engine::Routine PlayerStart::Begin() {
  const auto car = [] {
    Dravik_SceneManager* registry = Dravik_SceneManager::Find();
    return registry ? registry->activePlayerVehicle.Get() : nullptr;
  };
  // The lambda looks up registry and car afresh on each check, since either may appear later.
  co_await engine::WaitUntil([&] { return car() != nullptr; });
  // Read after the wait because the object may have gone in the meantime.
  engine::GameObject* root = Player.Get();
  Dravik_CarControllerV3* spawned = car();
  if (root == nullptr || spawned == nullptr) co_return;
  auto* player = root->GetComponentInChildren<Zelmar_EnterExitPlayer>(true);
  const bool onFoot = engine::Runtime::Current().GetSystem<OnFootOption>().startOnFoot;
  if (player != nullptr) {
    // Set before SetActive so the state is in place when the player's components wake.
    player->playerStartsAsInVehicle = !onFoot;
    player->inVehicle = onFoot ? nullptr : spawned->GetComponent<Zelmar_EnterExitVehicle>();
  }
  root->SetActive(true);
  if (onFoot) {
    spawned->gameObject().SendMessage("SetCanControl", false);
    spawned->gameObject().SendMessage("SetEngine", false);
  }
}

}  // namespace game

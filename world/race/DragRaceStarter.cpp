/*
 * A StartRace message resets the previous race's objects and then spawns the opponent.
 */
#include "world/race/DragRaceStarter.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "world/race/DragRacerDriver.h"
#include "world/race/SpawnDragRacer.h"

namespace game {

void DragRaceStarter::Awake() {
  OnMessage("StartRace", [this] { StartRace(); });
}

void DragRaceStarter::StartRace() {
  if (engine::GameObject* old = engine::GameObject::FindWithTag(DragRacerDriver::kCarTag)) engine::Destroy(old);
  if (Woner) Woner->SetActive(false);
  if (Failure) Failure->SetActive(false);
  if (Finish) Finish->SetActive(true);
  if (CountDown) {
    // Switched off first because OnEnable, which starts the count, would not run again on an
    // object already active.
    CountDown->SetActive(false);
    CountDown->SetActive(true);
  }
  if (Spawner) Spawner->Spawn(Opponent);
}

}  // namespace game

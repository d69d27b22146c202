/*
 * Copies the saved settings to the spawner, at start and again on each call to respawnTraffic.
 */
#include "world/traffic/TrafficController.h"

#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "world/traffic/TrafficSwitch.h"

namespace game {

void TrafficController::Start() { respawnTraffic(); }

void TrafficController::respawnTraffic() {
  engine::TrafficSpawner* spawner = TrafficSpawner.Get();
  if (spawner == nullptr) return;
  spawner->amount = DATA::GetInt(SavedKeys::kTrafficMuch);
  spawner->MaxDistance = static_cast<float>(DATA::GetInt(SavedKeys::kTrafficDis));
  // Comes last, so the amount and distance are already set when this switches the spawner on.
  spawner->SetEnabled(TrafficSwitch::On());
}

}  // namespace game

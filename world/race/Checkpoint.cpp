/*
 * Each trigger entry is logged and passed on to the event's subscribers, without filtering.
 */
#include "world/race/Checkpoint.h"

#include "engine/core/Log.h"

namespace game {

void Checkpoint::OnTriggerEnter(engine::Collider&) {
  engine::Log::Info("Activate");
  CheckpointActivated.Invoke();
}

}  // namespace game

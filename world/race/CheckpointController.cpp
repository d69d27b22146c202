/*
 * Start hides the gates and selects the first; from then on the current gate's event calls
 * OnCheckpointReached, which advances the index and hands the next gate to SetCurrentCheckpoint.
 * The previous gate is released before the next is subscribed.
 */
#include "world/race/CheckpointController.h"

#include "engine/core/GameObject.h"
#include "world/race/Checkpoint.h"
#include "world/race/CheckpointArrow.h"

namespace game {

void CheckpointController::Start() {
  if (CheckpointsList.empty()) return;
  for (const auto& gate : CheckpointsList) {
    if (gate) gate->gameObject().SetActive(false);
  }
  currentIndex_ = 0;
  SetCurrentCheckpoint(CheckpointsList[0].Get());
}

void CheckpointController::Unhook() {
  if (Checkpoint* gate = current_.Get()) {
    gate->gameObject().SetActive(false);
    gate->CheckpointActivated.Unsubscribe(subscription_);
  }
  subscription_ = 0;
}

void CheckpointController::SetCurrentCheckpoint(Checkpoint* checkpoint) {
  // Must come before current_ is overwritten, because Unhook finds the old gate through it.
  Unhook();
  current_ = checkpoint;
  if (checkpoint == nullptr) return;
  subscription_ = checkpoint->CheckpointActivated.Subscribe(this, [this] { OnCheckpointReached(); });
  if (Arrow) Arrow->Target = &checkpoint->gameObject();
  checkpoint->gameObject().SetActive(true);
}

void CheckpointController::OnCheckpointReached() {
  ++currentIndex_;
  // With three gates, indices 1 and 2 select a gate and 3 ends the run.
  if (currentIndex_ < static_cast<int>(CheckpointsList.size())) {
    SetCurrentCheckpoint(CheckpointsList[static_cast<size_t>(currentIndex_)].Get());
    return;
  }
  Unhook();
  current_ = nullptr;
  if (Arrow) Arrow->gameObject().SetActive(false);
}

}  // namespace game

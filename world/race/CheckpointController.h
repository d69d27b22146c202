#pragma once
// A checkpoint run: the gates are passed in order, only the current one shown, and the
// arrow points at it; after the last gate the arrow goes too.
//
// Scene data: CheckpointsList the gates in run order; Arrow the guide arrow.
#include <vector>

#include "engine/core/Component.h"
#include "world/race/Checkpoint.h"
#include "world/race/CheckpointArrow.h"

namespace game {

class CheckpointController final : public engine::Component {
  ENGINE_COMPONENT(CheckpointController)

 public:
  std::vector<engine::Ref<Checkpoint>> CheckpointsList;
  engine::Ref<CheckpointArrow> Arrow;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, CheckpointsList);
    FIELD(v, Arrow);
  }

  void SetCurrentCheckpoint(Checkpoint* checkpoint);
  void OnCheckpointReached();

  int CurrentIndex() const { return currentIndex_; }

 protected:
  void Start() override;

 private:
  void Unhook();

  engine::Ref<Checkpoint> current_;
  uint64_t subscription_ = 0;
  int currentIndex_ = 0;
};

}  // namespace game

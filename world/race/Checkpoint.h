#pragma once
// A gate of a checkpoint run: anything entering its trigger raises CheckpointActivated.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Checkpoint final : public engine::Component {
  ENGINE_COMPONENT(Checkpoint)

 public:
  engine::Event<> CheckpointActivated;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

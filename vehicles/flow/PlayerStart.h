#pragma once
// Where a map's player begins: once the player's car is spawned, the on-foot player is
// switched on seated in it; with the on-foot option it stands beside the car instead, and
// the car is parked with its engine off and no player control.
//
// Scene data (each map): Player, the "Characters/ThirdPersonPlayer" copy, switched off.
#include "engine/core/Component.h"

namespace game {

class PlayerStart final : public engine::Component {
  ENGINE_COMPONENT(PlayerStart)

 public:
  engine::Ref<engine::GameObject> Player;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, Player); }

 protected:
  void Start() override;

 private:
  engine::Routine Begin();
};

}  // namespace game

#pragma once
// Lives on the traffic spawner's object: keeps that object under the player, at height 0,
// so traffic is kept around wherever the player goes, and turns the spawner on at start
// when traffic runs (TrafficSwitch).
//
// Scene data: Player, the object followed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class iTSFollowPlayer final : public engine::Component {
  ENGINE_COMPONENT(iTSFollowPlayer)

 public:
  engine::Ref<engine::GameObject> Player;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, Player); }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game

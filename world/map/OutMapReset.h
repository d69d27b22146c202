#pragma once
// A zone round the edge of (or under) a map: the player's car, another drivable car or
// the on-foot character entering it is put back at the reset point, keeping its speed;
// the character stands upright there.
//
// Scene data: on a trigger; StartPos the reset point.
#include "engine/core/Component.h"

namespace game {

class OutMapReset final : public engine::Component {
  ENGINE_COMPONENT(OutMapReset)

 public:
  engine::Ref<engine::GameObject> StartPos;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, StartPos); }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

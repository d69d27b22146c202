#pragma once
// A parking level's obstacle: the first car to hit it costs one of the level's touches and
// plays the touch sound; later hits of the same obstacle count nothing.
//
// Scene data: on the obstacle's collider; ParkMng the level's ParkManager.
#include "engine/core/Component.h"
#include "world/park/ParkManager.h"

namespace game {

class IntersectObj final : public engine::Component {
  ENGINE_COMPONENT(IntersectObj)

 public:
  engine::Ref<ParkManager> ParkMng;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, ParkMng); }

  bool AlreadyHit() const { return alreadyHit_; }

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool alreadyHit_ = false;
};

}  // namespace game

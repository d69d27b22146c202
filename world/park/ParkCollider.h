#pragma once
// The parking spot's trigger: tells the manager whether a car body rests inside it
// (slower than 1 km/h); a body leaving the spot ends the parking.
//
// Scene data: on the spot's trigger; ParkMng the level's ParkManager.
#include "engine/core/Component.h"
#include "world/park/ParkManager.h"

namespace game {

class ParkCollider final : public engine::Component {
  ENGINE_COMPONENT(ParkCollider)

 public:
  static constexpr float kRestingSpeed = 1.f;  // km/h

  engine::Ref<ParkManager> ParkMng;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, ParkMng); }

 protected:
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game

#pragma once
// Shows a button (or any object) while the player's car is inside this trigger: the repair
// shop's button appears when the car drives in.
//
// Scene data: on a trigger; Target the object shown.
#include "engine/core/Component.h"

namespace game {

class ZoneButton final : public engine::Component {
  ENGINE_COMPONENT(ZoneButton)

 public:
  engine::Ref<engine::GameObject> Target;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, Target); }

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  static bool IsPlayerCar(engine::Collider& other);
  int inside_ = 0;  // colliders of the player's car inside
};

}  // namespace game

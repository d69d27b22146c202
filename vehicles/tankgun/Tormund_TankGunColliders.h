#pragma once
// Keeps the gun's colliders, which ride on the hull's body, on the moving turret and barrel:
// its own object turns with the turret and `barrelCollider` follows the barrel.
#include "engine/core/Component.h"

namespace game {

class Tormund_TankGunColliders final : public engine::Component {
  ENGINE_COMPONENT(Tormund_TankGunColliders)

 public:
  engine::Ref<engine::GameObject> mainGun;
  engine::Ref<engine::GameObject> barrel;
  engine::Ref<engine::GameObject> barrelCollider;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, mainGun);
    FIELD(v, barrel);
    FIELD(v, barrelCollider);
  }

 protected:
  void Update() override;
};

}  // namespace game

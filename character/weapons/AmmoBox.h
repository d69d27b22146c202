#pragma once
// A box of cartridges the character walks into. A box made for one weapon (its switch id)
// fills that weapon's reserve when it is in hand and is used up; a box for any weapon
// (id -1) fills the weapon in hand and stays for the next visit.
#include "engine/core/Component.h"

namespace game {

class AmmoBox final : public engine::Component {
  ENGINE_COMPONENT(AmmoBox)

 public:
  int AmmoCount = 32;
  int WeaponSwitchID = -1;  // -1 = fits any weapon

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, AmmoCount);
    FIELD(v, WeaponSwitchID);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

/*
 * Adds cartridges to the armed player's current weapon on contact; without a weapon in hand the
 * box stays as it is.
 */
#include "character/weapons/AmmoBox.h"

#include "character/controller/ThirdPersonController.h"
#include "character/weapons/Weapon.h"
#include "engine/core/Find.h"
#include "engine/physics/Collider.h"

namespace game {

void AmmoBox::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  const ThirdPersonController* character = other.gameObject().GetComponentInParent<ThirdPersonController>();
  if (character == nullptr || !character->IsArmed || !character->WeaponInUse) return;
  Weapon& weapon = *character->WeaponInUse;
  // The box is consumed only on an exact id match, so a box for another weapon remains. The
  // reserve has no upper limit here.
  if (WeaponSwitchID == weapon.WeaponSwitchID) {
    weapon.TotalBullets += AmmoCount;
    engine::Destroy(&gameObject());
  } else if (WeaponSwitchID == -1) {
    weapon.TotalBullets += AmmoCount;
  }
}

}  // namespace game

/*
 * Records the weapon slots' local poses as the rest state that recoil returns to, and looks slots
 * up by id.
 */
#include "character/weapons/WeaponAimRotationCenter.h"

namespace game {

void WeaponAimRotationCenter::StoreLocalTransform() {
  storedLocalPositions_.clear();
  storedLocalRotations_.clear();
  for (const auto& slot : WeaponPositionTransform) {
    // Stopping at the first empty slot keeps stored indices equal to slot ids; skipping it would
    // shift the later ones.
    if (!slot) break;
    storedLocalPositions_.push_back(slot->transform().LocalPosition());
    storedLocalRotations_.push_back(slot->transform().LocalRotation());
  }
}

engine::GameObject* WeaponAimRotationCenter::Slot(int id) const {
  if (id < 0 || id >= static_cast<int>(WeaponPositionTransform.size())) return nullptr;
  return WeaponPositionTransform[static_cast<size_t>(id)].Get();
}

}  // namespace game

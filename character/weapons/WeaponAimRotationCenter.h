#pragma once
// The character's weapon pivot: the hand slots the weapons sit in, each with the rest pose
// its recoil returns to (kept at start).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class WeaponAimRotationCenter final : public engine::Component {
  ENGINE_COMPONENT(WeaponAimRotationCenter)

 public:
  int WeaponPositionsLengh = 0;
  std::vector<std::string> WeaponPositionName;
  std::vector<engine::Ref<engine::GameObject>> WeaponPositionTransform;
  std::vector<int> ID;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, WeaponPositionsLengh);
    FIELD(v, WeaponPositionName);
    FIELD(v, WeaponPositionTransform);
    FIELD(v, ID);
  }

  // Stores each slot's local pose, in order until the first missing slot.
  void StoreLocalTransform();
  // The slot `id`, or none for an id out of range or a missing slot.
  engine::GameObject* Slot(int id) const;
  // Whether a rest pose was stored for `id`.
  bool HasRest(int id) const { return id >= 0 && id < static_cast<int>(storedLocalPositions_.size()); }
  const engine::Vec3& RestPosition(int id) const { return storedLocalPositions_[static_cast<size_t>(id)]; }
  const engine::Quat& RestRotation(int id) const { return storedLocalRotations_[static_cast<size_t>(id)]; }

 protected:
  void Start() override { StoreLocalTransform(); }

 private:
  std::vector<engine::Vec3> storedLocalPositions_;
  std::vector<engine::Quat> storedLocalRotations_;
};

}  // namespace game

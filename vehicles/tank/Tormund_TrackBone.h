#pragma once
// A bone of a track's skinned mesh that rides on the ground under it, so the track sags and
// climbs with the road wheels.
#include "engine/core/Component.h"

namespace game {

class Tormund_TankController;
class Tormund_WheelCollider;

class Tormund_TrackBone final : public engine::Component {
  ENGINE_COMPONENT(Tormund_TrackBone)

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Ref<Tormund_TankController> tank_;
  engine::Ref<Tormund_WheelCollider> reference_;
  engine::Ref<engine::GameObject> holder_;  // the bone's new parent, at its resting place
};

}  // namespace game

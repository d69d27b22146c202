#pragma once
#include "engine/core/Component.h"

namespace game {

// An animated rig that keeps 10 m ahead of the player car, looking back at it; the player
// camera sits on its pivot in the CINEMATIC mode.
class Dravik_CinematicCamera final : public engine::Component {
  ENGINE_COMPONENT(Dravik_CinematicCamera)

 public:
  engine::Ref<engine::GameObject> pivot;  // made at start when unset
  float targetFOV = 60.f;                 // degrees

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game

#pragma once
#include "engine/core/Component.h"

namespace game {

// An animated rig that keeps 10 m ahead of the player car, looking back at it; the player
// camera sits on its pivot in the CINEMATIC mode. A rig following another vehicle (the
// flight camera) hands it that vehicle instead.
class Dravik_CinematicCamera final : public engine::Component {
  ENGINE_COMPONENT(Dravik_CinematicCamera)

 public:
  engine::Ref<engine::GameObject> pivot;  // made at start when unset
  float targetFOV = 60.f;                 // degrees
  engine::Ref<engine::GameObject> subject;  // followed instead of the player car while set

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game

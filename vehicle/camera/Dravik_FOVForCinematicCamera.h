#pragma once
// On the cinematic rig's pivot: hands the animated field of view to the rig each frame.
#include "engine/core/Component.h"

namespace game {

class Dravik_CinematicCamera;

class Dravik_FOVForCinematicCamera final : public engine::Component {
  ENGINE_COMPONENT(Dravik_FOVForCinematicCamera)

 public:
  float FOV = 30.f;  // degrees, driven by the pivot's animation

  void Fields(engine::FieldVisitor& v) override { FIELD(v, FOV); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<Dravik_CinematicCamera> cinematicCamera_;
};

}  // namespace game

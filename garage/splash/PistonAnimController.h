#pragma once
// The splash scene's engine piston: its animation plays for a fixed time, then the
// loading scene replaces the splash.
//
// Scene data ("Splash"): on the animated piston object, beside its Animator.
#include "engine/core/Component.h"

namespace game {

class PistonAnimController final : public engine::Component {
  ENGINE_COMPONENT(PistonAnimController)

 public:
  static constexpr float kHoldSeconds = 4;  // s, whatever the animation's length
  static constexpr const char* kNextScene = "Loading";

 protected:
  void Start() override;

 private:
  engine::Routine HoldThenLoad();
};

}  // namespace game

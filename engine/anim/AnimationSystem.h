#pragma once
// Updates the enabled animators: in the frame's animation phase (after routines and
// delayed calls, before the late-frame calls) with scaled or unscaled frame time, and
// those set to AnimatePhysics in each fixed step, before the physics step, so root motion
// and kinematic bones reach the bodies in the same step.
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Animator;

class AnimationSystem final : public System {
 public:
  static AnimationSystem& Of();
  static AnimationSystem* Find();

  int Order() const override { return -200; }
  void Add(Animator* animator);
  void Remove(Animator* animator);

  void FixedStep(float fixedDeltaTime) override;
  void Animate() override;

 private:
  std::vector<Animator*> animators_;
};

}  // namespace engine

/*
 * Keeps the list of animators and ticks the enabled ones, those set to AnimatePhysics from
 * FixedStep and the others from Animate. Both walk a copy of the list and look each pointer up in
 * the live list before using it, so an animator that an earlier handler removed is not touched.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem& AnimationSystem::Of() { return Runtime::Current().GetSystem<AnimationSystem>(); }

// Unlike Of, gives null when no runtime is current, so callers have to test the result.
AnimationSystem* AnimationSystem::Find() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime ? runtime->FindSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animator* animator) {
  // A second Add of the same animator changes nothing; a duplicate entry would tick it twice per
  // frame.
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
  animators_.erase(std::remove(animators_.begin(), animators_.end(), animator), animators_.end());
}

void AnimationSystem::FixedStep(float fixedDeltaTime) {
  // A copy: handlers may enable or disable animators while they run.
  const std::vector<Animator*> present = animators_;
  for (Animator* a : present) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) continue;
    if (a->updateMode == AnimatorUpdateMode::AnimatePhysics && a->IsActiveAndEnabled())
      CallSafely(*a, "animation", [a, fixedDeltaTime] { a->Tick(fixedDeltaTime); });
  }
}

void AnimationSystem::Animate() {
  const std::vector<Animator*> present = animators_;
  for (Animator* a : present) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) continue;
    if (a->updateMode == AnimatorUpdateMode::AnimatePhysics || !a->IsActiveAndEnabled()) continue;
    const float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    CallSafely(*a, "animation", [a, dt] { a->Tick(dt); });
  }
}

}  // namespace engine

/*
 * Waits out a fixed time in a coroutine, then stops the animator and loads the next scene
 * directly, without the shell's loader.
 */
#include "garage/splash/PistonAnimController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"

namespace game {

void PistonAnimController::Start() { StartCoroutine(HoldThenLoad()); }

engine::Routine PistonAnimController::HoldThenLoad() {
  co_await engine::WaitSeconds(kHoldSeconds);
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
  engine::Runtime::Current().Scenes().LoadScene(kNextScene);
}

}  // namespace game

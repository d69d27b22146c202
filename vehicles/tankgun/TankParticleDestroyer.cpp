/*
 * Start launches a coroutine that waits TimerAfterDestroy seconds, then destroys the whole object,
 * not just this component.
 */
#include "vehicles/tankgun/TankParticleDestroyer.h"

#include "engine/core/Find.h"

namespace game {

void TankParticleDestroyer::Start() { StartCoroutine(DestroyLater()); }

engine::Routine TankParticleDestroyer::DestroyLater() {
  co_await engine::WaitSeconds(TimerAfterDestroy);
  engine::Destroy(&gameObject());
}

}  // namespace game

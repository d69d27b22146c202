/*
 * Waits in a coroutine, then destroys the whole object it sits on, itself included.
 */
#include "shell/flow/FirstInitCity.h"

#include "engine/core/Find.h"

namespace game {

void FirstInitCity::Start() { StartCoroutine(RemoveLater()); }

engine::Routine FirstInitCity::RemoveLater() {
  co_await engine::WaitSeconds(kCoverSeconds);
  engine::Destroy(&gameObject());
}

}  // namespace game

/*
 * Activates a panel at once, then leaves a coroutine on the host component to hide it by name.
 */
#include "garage/shops/NoticeFlash.h"

#include <string>

namespace game {

void NoticeFlash::Show(engine::Component& host, engine::GameObject* dialog, std::string_view panelName) {
  if (dialog != nullptr) dialog->SetActive(true);
  // The name is copied since the coroutine outlives the caller's view.
  host.StartCoroutine(HideAfterDelay(std::string(panelName)));
}

engine::Routine NoticeFlash::HideAfterDelay(std::string name) {
  co_await engine::WaitSeconds(kShownSeconds);
  if (engine::GameObject* shown = engine::GameObject::Find(name)) shown->SetActive(false);
}

}  // namespace game

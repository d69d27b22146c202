#pragma once
// The one-second notices of the shops: the panel is shown, and 1 s of game time later
// the active object of the panel's scene name is hidden. Calls within that second each
// start their own wait; the first to end hides the notice.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class NoticeFlash {
 public:
  static constexpr float kShownSeconds = 1;  // s, scaled time

  static void Show(engine::Component& host, engine::GameObject* dialog, std::string_view panelName);

 private:
  static engine::Routine HideAfterDelay(std::string name);
};

}  // namespace game

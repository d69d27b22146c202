/*
 * Keeps a short status text up to date from a coroutine and draws it through a callback registered
 * with the immediate-mode GUI. The two meet only in text_: Sample writes it and the callback reads
 * it. The callback lives from OnEnable to OnDisable.
 */
#include "shell/ui/FPS_GUI.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace game {

void FPS_GUI::OnEnable() {
  // The callback captures this, so the handle must be kept for OnDisable to remove it.
  drawer_ = engine::Runtime::Current().GetSystem<engine::UiSystem>().Gui().Add(
      this, kDepth, [this](engine::ImmediateGui& gui) {
        engine::GuiStyle style;
        style.fontSize = kFontSize;
        style.textColor = engine::Color::Black();
        const auto width = static_cast<float>(engine::Screen::Width());
        const auto height = static_cast<float>(engine::Screen::Height());
        gui.Label(engine::Rect{width - 120, height - 50, width, height}, text_, style);
      });
}

void FPS_GUI::OnDisable() { engine::Runtime::Current().GetSystem<engine::UiSystem>().Gui().Remove(drawer_); }

void FPS_GUI::Start() { StartCoroutine(Sample()); }

engine::Routine FPS_GUI::Sample() {
  while (true) {
    if (engine::Time::TimeScale() == 1.f) {
      co_await engine::WaitSeconds(0.1f);
      // The rate comes from this single frame, not from an average: a frame of 0.02 s gives "FPS :
      // 50". A delta of 0 leaves the former text.
      const float dt = engine::Time::DeltaTime();
      // Halves go to the even neighbour (the default rounding mode).
      if (dt > 0) text_ = "FPS : " + std::to_string(static_cast<long>(std::nearbyint(1.f / dt)));
      co_await engine::WaitSeconds(0.5f);
    } else {
      text_ = "::PAUSE";
      co_await engine::WaitSeconds(0.5f);
    }
  }
}

}  // namespace game

#include "shell/ui/FPSCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"

namespace game {

int FPSCounter::FrameRate() {
  const float dt = engine::Time::UnscaledDeltaTime();
  // The small allowance keeps a frame of exactly 1/30 s at 30, which float division puts
  // just below.
  return dt > 0 ? static_cast<int>(1.f / dt + 1e-3f) : 0;
}

void FPSCounter::Start() {
  InvokeRepeating("Refresh", 0, std::max(RefreshRate, 0.01f), [this] { Refresh(); });
}

void FPSCounter::Refresh() {
  if (!FPSText) return;
  const int rate = FrameRate();
  const float t = std::clamp(static_cast<float>(rate) / kGreenRate, 0.f, 1.f);
  FPSText->SetText(std::to_string(rate) + "FPS");
  FPSText->color = engine::Color{1 - t, t, 0, 1};
}

}  // namespace game

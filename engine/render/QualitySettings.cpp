/*
 * Holds the table of quality levels and passes window settings on. The level itself lives in the
 * RenderSystem, while the window values are stored here first and then handed to the main window
 * if there is one.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace engine {
namespace {
// Values follow QualityLevel's field order: name, shadows, shadow resolution, shadow distance,
// light count, draw distance scale.
const std::array<QualityLevel, QualitySettings::kLevelCount> kLevels = {{
    {"Very Low", false, 512, 0.f, 0, 0.4f},
    {"Low", false, 512, 0.f, 2, 0.55f},
    {"Medium", true, 1024, 60.f, 4, 0.7f},
    {"High", true, 2048, 100.f, 6, 0.85f},
    {"Very High", true, 2048, 150.f, 8, 1.f},
    {"Ultra", true, 4096, 200.f, 8, 1.f},
}};
}  // namespace

const QualityLevel& QualitySettings::Level(int index) {
  // Level(9) gives "Ultra", Level(-1) "Very Low".
  return kLevels[static_cast<size_t>(std::clamp(index, 0, kLevelCount - 1))];
}

int QualitySettings::GetQualityLevel() {
  const RenderSystem* system = RenderSystem::Find();
  return system != nullptr ? system->qualityLevel : kDefaultLevel;
}

void QualitySettings::SetQualityLevel(int index) { RenderSystem::Of().qualityLevel = std::clamp(index, 0, kLevelCount - 1); }

void QualitySettings::SetVSyncCount(int count) {
  vSyncCount_ = std::clamp(count, 0, 1);
  if (Window* window = Window::Main()) window->SetVsync(vSyncCount_ > 0);
}

void QualitySettings::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate_ = framesPerSecond < 1 ? -1 : framesPerSecond;
  if (Window* window = Window::Main()) window->SetTargetFrameRate(targetFrameRate_);
}

void QualitySettings::SetAntiAliasing(int samples) {
  // 6 becomes 4, and 1 becomes 0.
  antiAliasing_ = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
  if (Window* window = Window::Main()) window->SetAntiAliasing(antiAliasing_);
}

}  // namespace engine

#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {
namespace {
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
  return kLevels[static_cast<size_t>(std::clamp(index, 0, kLevelCount - 1))];
}

void QualitySettings::SetQualityLevel(int index) {
  current_ = std::clamp(index, 0, kLevelCount - 1);
}

}  // namespace engine

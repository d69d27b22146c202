/*
 * Computes how much of a surface's colour fog leaves, and reaches the settings held by the current
 * RenderSystem.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/render/RenderSystem.h"

namespace engine {

float RenderSettings::FogFactor(float distance) const {
  if (!fog) return 1.f;
  switch (fogMode) {
    case FogMode::Linear:
      // An empty or reversed range would divide by zero or flip the fade, so it becomes a hard
      // edge.
      if (fogEndDistance <= fogStartDistance) return distance >= fogEndDistance ? 0.f : 1.f;
      return math::Clamp01((fogEndDistance - distance) / (fogEndDistance - fogStartDistance));
    case FogMode::Exponential: return math::Clamp01(std::exp(-fogDensity * distance));
    case FogMode::ExponentialSquared: {
      // Density 0.01 at 200 m: d = 2, exp(-4) = 0.018.
      const float d = fogDensity * distance;
      return math::Clamp01(std::exp(-d * d));
    }
  }
  return 1.f;
}

RenderSettings& RenderSettings::Current() { return RenderSystem::Of().environment; }

}  // namespace engine

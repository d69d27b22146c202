#pragma once
// Scene-wide lighting and atmosphere: ambient light, fog and the sky. Day and night are
// two sets of these values that the game switches between.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  Color ambientLight{0.35f, 0.37f, 0.42f, 1};
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.6f, 0.65f, 0.7f, 1};
  float fogDensity = 0.01f;    // 1/m, exponential modes
  float fogStartDistance = 0;  // m, linear mode
  float fogEndDistance = 300;  // m, linear mode
  // Sky gradient used when there is no skybox material (or its "_Tex" cube map is unset).
  Color skyTopColor{0.32f, 0.52f, 0.85f, 1};
  Color skyHorizonColor{0.75f, 0.82f, 0.9f, 1};
  Color groundColor{0.36f, 0.34f, 0.32f, 1};
  std::shared_ptr<Material> skybox;  // a "Skybox/Cubemap" material reads "_Tex" and "_Tint"

  // Fraction of a surface's colour left after fog at `distance` metres (1 = no fog).
  float FogFactor(float distance) const;

  // The current runtime's settings.
  static RenderSettings& Current();
};

}  // namespace engine

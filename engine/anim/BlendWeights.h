#pragma once
// Weights of a blend tree's children for the tree's parameter values; they sum to 1.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct BlendWeights {
  // Between the two thresholds around `value`; the end child outside them.
  static std::vector<float> Linear(const std::vector<float>& thresholds, float value);
  // Gradient bands: each child's weight falls off towards every other child's position,
  // so any layout of positions blends without seams.
  static std::vector<float> GradientBand(const std::vector<Vec2>& positions, const Vec2& value);
};

}  // namespace engine

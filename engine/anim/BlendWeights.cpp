/*
 * Turns a blend parameter into one weight per threshold or position, in input order. Both methods
 * keep no state and return an empty vector for empty input. Otherwise the weights sum to about 1.
 */
#include "engine/anim/BlendWeights.h"

#include <glm/geometric.hpp>

namespace engine {

std::vector<float> BlendWeights::Linear(const std::vector<float>& thresholds, float value) {
  std::vector<float> w(thresholds.size(), 0.f);
  if (thresholds.empty()) return w;
  int below = -1, above = -1;
  for (size_t i = 0; i < thresholds.size(); ++i) {
    const auto k = static_cast<int>(i);
    // Thresholds need no sorting; among equal ones the strict comparison keeps the first.
    if (thresholds[i] <= value && (below < 0 || thresholds[i] > thresholds[static_cast<size_t>(below)])) below = k;
    if (thresholds[i] > value && (above < 0 || thresholds[i] < thresholds[static_cast<size_t>(above)])) above = k;
  }
  if (below < 0) {
    w[static_cast<size_t>(above)] = 1.f;
  } else if (above < 0) {
    w[static_cast<size_t>(below)] = 1.f;
  } else {
    const float a = thresholds[static_cast<size_t>(below)], b = thresholds[static_cast<size_t>(above)];
    // Here a <= value < b, so the divisor is positive. Thresholds 0, 2, 6 at value 3 give f = 0.25
    // and weights 0, 0.75, 0.25.
    const float f = (value - a) / (b - a);
    w[static_cast<size_t>(below)] = 1.f - f;
    w[static_cast<size_t>(above)] = f;
  }
  return w;
}

std::vector<float> BlendWeights::GradientBand(const std::vector<Vec2>& positions, const Vec2& value) {
  const size_t n = positions.size();
  std::vector<float> w(n, 0.f);
  if (n == 0) return w;
  float total = 0;
  for (size_t i = 0; i < n; ++i) {
    float weight = 1.f;
    for (size_t j = 0; j < n && weight > 0.f; ++j) {
      if (j == i) continue;
      const Vec2 edge = positions[j] - positions[i];
      const float length2 = glm::dot(edge, edge);
      // Coincident points would divide by zero; skipped, they end up with equal weights.
      if (length2 < 1e-12f) continue;
      // The neighbour with the strongest pull sets the weight: it falls from 1 at this point to 0
      // level with that neighbour.
      weight = std::min(weight, math::Clamp01(1.f - glm::dot(value - positions[i], edge) / length2));
    }
    w[i] = weight;
    total += weight;
  }
  // With no usable sum to divide by, the nearest point takes everything.
  if (total <= 1e-6f) {
    size_t nearest = 0;
    for (size_t i = 1; i < n; ++i)
      if (glm::distance(positions[i], value) < glm::distance(positions[nearest], value)) nearest = i;
    std::fill(w.begin(), w.end(), 0.f);
    w[nearest] = 1.f;
    return w;
  }
  for (float& x : w) x /= total;
  return w;
}

}  // namespace engine

#pragma once
// Folds shape settings into one value so that colliders notice when they must rebuild.
#include <cstddef>
#include <functional>

#include "engine/core/Math.h"

namespace engine {

inline void HashCombine(size_t& seed, float value) {
  seed ^= std::hash<float>{}(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}
inline void HashCombine(size_t& seed, const Vec3& v) {
  HashCombine(seed, v.x);
  HashCombine(seed, v.y);
  HashCombine(seed, v.z);
}

}  // namespace engine

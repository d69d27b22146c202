#pragma once
// Folds shape settings into one value so that colliders notice when they must rebuild.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Runs for every collider at every step: the float's bits are mixed in directly.
inline void HashCombine(size_t& seed, float value) {
  const uint64_t bits = std::bit_cast<uint32_t>(value);
  seed ^= bits * 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}
inline void HashCombine(size_t& seed, const Vec3& v) {
  HashCombine(seed, v.x);
  HashCombine(seed, v.y);
  HashCombine(seed, v.z);
}

}  // namespace engine

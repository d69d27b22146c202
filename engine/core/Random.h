#pragma once
// Seedable random source shared by the game, kept by the current runtime (each run starts
// from the same seed). Range(int, int) excludes its maximum, Range(float, float) includes
// both ends.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static int RangeInclusive(int minInclusive, int maxInclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // 0..1 inclusive
  static Vec3 InsideUnitSphere();
  static Vec2 InsideUnitCircle();
  static Vec3 OnUnitSphere();

 private:
  static std::mt19937& Engine();
};

}  // namespace engine

/*
 * Draws everything from the current runtime's single generator, so each result depends on the seed
 * and on the draws made before it.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace engine {

std::mt19937& Random::Engine() { return Runtime::Current().RandomSource(); }

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range gives the minimum without drawing, so the generator's sequence does
  // not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
  // Draw on a closed interval by scaling a 24-bit integer.
  const uint32_t bits = Engine()() >> 8;
  // Both ends are reachable: 0 gives 0, and 16777215 / 16777215 gives exactly 1.
  const float unit = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

float Random::Value() { return Range(0.f, 1.f); }

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    const Vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    // Points of the cube outside the ball are redrawn, which keeps the density even; about 52% are
    // kept.
    if (math::SqrMagnitude(p) <= 1.f) return p;
  }
}

Vec2 Random::InsideUnitCircle() {
  for (;;) {
    const Vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (p.x * p.x + p.y * p.y <= 1.f) return p;
  }
}

Vec3 Random::OnUnitSphere() {
  for (;;) {
    const Vec3 p = InsideUnitSphere();
    const float len = math::Magnitude(p);
    // Points very near the centre are redrawn, as their length is too small to divide by.
    if (len > 1e-3f) return p / len;
  }
}

}  // namespace engine

/*
 * Pure functions that turn distances, velocities and filter settings into gain and rate factors.
 * They share no state, and they bound their inputs so that zero distances, cut-offs or time steps
 * cause no division by zero.
 */
#include "engine/audio/AudioSpatial.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {
// In metres; keeps the logarithmic division finite and marks when source and listener are too
// close to give a direction.
constexpr float kMinDistance = 0.01f;
}

float DistanceGain(AudioRolloff rolloff, float distance, float minDistance, float maxDistance) {
  const float lower = std::max(minDistance, kMinDistance);
  const float upper = std::max(maxDistance, lower);
  const float d = std::clamp(distance, lower, upper);
  if (rolloff == AudioRolloff::Logarithmic) return lower / d;
  return upper > lower ? 1.f - (d - lower) / (upper - lower) : 1.f;
}

float DopplerFactor(const Vec3& sourcePosition, const Vec3& sourceVelocity, const Vec3& listenerPosition,
                    const Vec3& listenerVelocity, float dopplerLevel) {
  if (dopplerLevel <= 0) return 1.f;
  const Vec3 toListener = listenerPosition - sourcePosition;
  const float distance = glm::length(toListener);
  if (distance < kMinDistance) return 1.f;
  const Vec3 direction = toListener / distance;
  // Capping both speeds here keeps each scaled speed at or below the speed of sound, so neither
  // difference below turns negative beyond rounding.
  const float limit = kSpeedOfSound / dopplerLevel;
  const float listenerSpeed = std::min(glm::dot(direction, listenerVelocity), limit);
  const float sourceSpeed = std::min(glm::dot(direction, sourceVelocity), limit);
  const float denominator = kSpeedOfSound - dopplerLevel * sourceSpeed;
  if (denominator <= 0) return 4.f;
  // Speeds are positive along the line from source to listener, so an approaching source raises
  // the rate: at 34.33 m/s and level 1, 343.3 / 308.97 is about 1.11.
  return std::clamp((kSpeedOfSound - dopplerLevel * listenerSpeed) / denominator, 0.25f, 4.f);
}

Vec3 VelocityFromMotion(const Vec3& delta, float seconds) {
  if (seconds <= 0) return Vec3(0, 0, 0);
  const Vec3 velocity = delta / seconds;
  // At 60 frames per second the limit is a step of about 5.7 m.
  return glm::length(velocity) < kSpeedOfSound ? velocity : Vec3(0, 0, 0);
}

float LowPassResponse(float cutoffHz, float frequencyHz) {
  const float ratio = frequencyHz / std::max(cutoffHz, 1.f);
  return 1.f / std::sqrt(1.f + ratio * ratio);
}

float HighPassResponse(float cutoffHz, float resonanceQ, float frequencyHz) {
  const float x = frequencyHz / std::max(cutoffHz, 1.f);
  const float q = std::max(resonanceQ, 0.1f);
  const float x2 = x * x;
  // At the cut-off x is 1 and the result equals Q before the cap: Q 0.5 gives 0.5.
  const float denominator = std::sqrt((1.f - x2) * (1.f - x2) + (x / q) * (x / q));
  return std::min(x2 / std::max(denominator, 1e-6f), 1.f);
}

// Averages power, not gain, over the bands. A low-pass at 5000 Hz alone has powers of about 0.998,
// 0.962 and 0.5, giving a gain near 0.91. A cut-off of 0 or less leaves that filter out.
float BroadbandGain(float lowPassCutoffHz, float highPassCutoffHz, float highPassQ) {
  constexpr float kBands[] = {kLowReferenceHz, 1000.f, kHighReferenceHz};
  float power = 0;
  for (float band : kBands) {
    float response = 1.f;
    if (lowPassCutoffHz > 0) response *= LowPassResponse(lowPassCutoffHz, band);
    if (highPassCutoffHz > 0) response *= HighPassResponse(highPassCutoffHz, highPassQ, band);
    power += response * response;
  }
  return std::sqrt(power / 3.f);
}

}  // namespace engine::audio

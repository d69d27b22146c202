/*
 * Fills a sawtooth and a noise buffer in one pass, filters them separately, then sums, clips and
 * fades them, normalising last because the earlier steps change the level.
 */
#include "tools/soundgen/PeopleSounds.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace soundgen {

Signal Scream(uint64_t seed, double pitchHz, double seconds) {
  Noise noise(seed);
  const size_t n = SampleCount(seconds);
  Signal voice(n), breath(n);
  const Signal wobble = SlowNoise(noise, n, 6);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    // Runs from 0 to 1 over the clip, so the pitch bend stretches with its length: 210 Hz peaks
    // near 310 a quarter in and ends near 241.
    const double t = static_cast<double>(i) / static_cast<double>(n);
    // Up fast, held, then falling away as the breath runs out.
    const double contour = 1 + 0.5 * std::sin(std::min(1.0, t * 4) * kTwoPi / 4) - 0.35 * t * t;
    const double vibrato = 1 + 0.025 * std::sin(kTwoPi * 5.5 * t * seconds) + 0.02 * wobble[i];
    phase += pitchHz * contour * vibrato / kSampleRate;
    phase -= std::floor(phase);
    voice[i] = static_cast<float>(2 * phase - 1);
    breath[i] = static_cast<float>(noise.Bipolar());
  }
  Signal out(n, 0.f);
  for (const auto& [hz, q, gain] : {std::tuple{850.0, 6.0, 1.0}, {1250.0, 7.0, 0.7}, {2600.0, 9.0, 0.35}}) {
    // Each band filters a fresh copy, so the formants add up instead of narrowing one another.
    Signal band = voice;
    BandPass(band, hz, q);
    Mix(out, band, 0, gain);
  }
  BandPass(breath, 2000, 1.5);
  Mix(out, breath, 0, 0.08);
  SoftClip(out, 1.8);
  Fade(out, 0.04, seconds * 0.35);
  Normalise(out, 0.85);
  return out;
}

}  // namespace soundgen

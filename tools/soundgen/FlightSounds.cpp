#include "tools/soundgen/FlightSounds.h"

#include <cmath>

namespace soundgen {
namespace {
constexpr double kPeak = 0.89;  // -1 dBFS
constexpr double kSeamSeconds = 0.25;
constexpr double kSeconds = 2.0;
}  // namespace

// Two blades at 330 rpm pass 11 times a second: each pass a low thud of air, with the
// turbine's whine and a rush of wash under it.
Signal HelicopterRotor() {
  Noise noise(71);
  Signal out(SampleCount(kSeconds + kSeamSeconds));
  Signal wash(out.size());
  for (float& x : wash) x = static_cast<float>(noise.Bipolar());
  LowPass(wash, 600);
  LowPass(wash, 600);
  const double bladeHz = 11;
  double whine = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double phase = std::fmod(t * bladeHz, 1.0);
    const double chop = std::exp(-phase / 0.06) * std::sin(kTwoPi * 55 * phase);
    whine += 1850.0 / kSampleRate;
    out[i] = static_cast<float>(1.4 * chop + 0.8 * wash[i] * (0.6 + 0.4 * std::exp(-phase / 0.12)) +
                                0.05 * std::sin(kTwoPi * whine));
  }
  CloseLoop(out, SampleCount(kSeamSeconds));
  Normalise(out, kPeak);
  return out;
}

// A rocket burning steadily: broad hissing noise over a low rumble that surges a little.
Signal JetpackThrust() {
  Noise noise(73);
  Signal out(SampleCount(kSeconds + kSeamSeconds));
  for (float& x : out) x = static_cast<float>(noise.Bipolar());
  Signal rumble = out;
  LowPass(rumble, 150);
  LowPass(rumble, 150);
  BandPass(out, 2200, 0.6);
  const Signal surge = SlowNoise(noise, out.size(), 5);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>((0.9 * out[i] + 6 * rumble[i]) * (0.85 + 0.15 * surge[i]));
  SoftClip(out, 1.5);
  CloseLoop(out, SampleCount(kSeamSeconds));
  Normalise(out, kPeak);
  return out;
}

}  // namespace soundgen

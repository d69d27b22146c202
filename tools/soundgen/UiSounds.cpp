#include "tools/soundgen/UiSounds.h"

#include <cmath>

namespace soundgen {
namespace {

constexpr double kPeak = 0.89;  // -1 dBFS

// A hiss of paint from a nozzle: bright noise that swells in and tails off.
Signal Spray(uint64_t seed, double seconds, double centreHz) {
  Noise noise(seed);
  Signal out(SampleCount(seconds));
  for (float& x : out) x = static_cast<float>(noise.Bipolar());
  BandPass(out, centreHz, 0.7);
  HighPass(out, 1500);
  const Signal flutter = SlowNoise(noise, out.size(), 18);
  for (size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(0.8 + 0.2 * flutter[i]);
  Fade(out, 0.05, seconds * 0.4);
  return out;
}

// A short ringing hit of metal at `hz`.
Signal Clank(uint64_t seed, double seconds, double hz, double tau) {
  Noise noise(seed);
  Signal out(SampleCount(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>((std::sin(kTwoPi * hz * t) + 0.6 * std::sin(kTwoPi * hz * 2.76 * t) +
                                 0.4 * noise.Bipolar() * std::exp(-t / 0.002)) *
                                std::exp(-t / tau));
  }
  return out;
}

}  // namespace

Signal SprayRim() {
  Signal out = Spray(201, 0.6, 5500);
  Normalise(out, kPeak * 0.7);
  return out;
}

// The can shaken twice, then a long spray.
Signal SprayBody() {
  Signal out(SampleCount(1.4));
  for (int k = 0; k < 2; ++k) Mix(out, Clank(202 + static_cast<uint64_t>(k), 0.08, 2400, 0.012), SampleCount(0.09 * k), 0.5);
  Mix(out, Spray(204, 1.15, 4500), SampleCount(0.25), 1.0);
  Normalise(out, kPeak * 0.75);
  return out;
}

// A low clunk as the part seats, then a lighter click of its fastener.
Signal PartInstalled() {
  Signal out(SampleCount(0.45));
  Mix(out, Clank(211, 0.3, 220, 0.05), 0, 1.0);
  Mix(out, Clank(212, 0.15, 1300, 0.02), SampleCount(0.18), 0.6);
  LowPass(out, 7000);
  Fade(out, 0, 0.05);
  Normalise(out, kPeak * 0.8);
  return out;
}

// A ratchet wrench: six quick clicks.
Signal FixerWrench() {
  Signal out(SampleCount(0.6));
  for (int k = 0; k < 6; ++k) Mix(out, Clank(221 + static_cast<uint64_t>(k), 0.05, 3200, 0.004), SampleCount(0.085 * k), 1.0);
  HighPass(out, 600);
  Normalise(out, kPeak * 0.7);
  return out;
}

// A sticker peeled off its sheet and patted down.
Signal DecalPressed() {
  Noise noise(231);
  Signal out(SampleCount(0.5));
  Signal peel(SampleCount(0.25));
  for (size_t i = 0; i < peel.size(); ++i) {
    const double t = static_cast<double>(i) / peel.size();
    peel[i] = static_cast<float>(noise.Bipolar() * t);  // swelling as it comes away
  }
  BandPass(peel, 3000, 1.2);
  Fade(peel, 0.01, 0.02);
  Mix(out, peel, 0, 1.0);
  Signal pat(SampleCount(0.12));
  for (float& x : pat) x = static_cast<float>(noise.Bipolar());
  LowPass(pat, 600);
  DecayFrom(pat, 0, 0.02);
  Mix(out, pat, SampleCount(0.3), 2.0);
  Normalise(out, kPeak * 0.7);
  return out;
}

// A bright rising major arpeggio that rings out.
Signal NewCarFanfare() {
  const double notes[4] = {523.25, 659.25, 783.99, 1046.5};  // C5 E5 G5 C6
  Signal out(SampleCount(1.6));
  for (int k = 0; k < 4; ++k) {
    Signal tone(SampleCount(k == 3 ? 1.1 : 0.5));
    for (size_t i = 0; i < tone.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      double v = 0;
      for (int n = 1; n <= 4; ++n) v += std::sin(kTwoPi * notes[k] * n * t) / (n * n);
      tone[i] = static_cast<float>(v * std::exp(-t / (k == 3 ? 0.4 : 0.15)));
    }
    Fade(tone, 0.005, 0.05);
    Mix(out, tone, SampleCount(0.12 * k), 1.0);
  }
  Normalise(out, kPeak * 0.8);
  return out;
}

}  // namespace soundgen

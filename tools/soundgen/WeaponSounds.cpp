/*
 * Builds each effect by layering noise bursts, falling sines and resonant clicks into a buffer of
 * fixed length, where Mix drops whatever runs past the end. Normalise comes last, so layer gains
 * set the balance and not the final loudness; where SoftClip is used they also decide how hard it
 * distorts. Layers of one sound draw from the same Noise in turn, so adding or reordering a burst
 * changes the later ones.
 */
#include "tools/soundgen/WeaponSounds.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr double kPeak = 0.9;

Signal Burst(Noise& noise, double seconds, double cutoffHz, double tau) {
  Signal s(SampleCount(seconds));
  for (float& x : s) x = static_cast<float>(noise.Bipolar());
  LowPass(s, cutoffHz);
  DecayFrom(s, 0, tau);
  return s;
}

// A sine that falls from `fromHz` to `toHz`, decaying with `tau`.
Signal Sweep(double fromHz, double toHz, double seconds, double tau) {
  Signal s(SampleCount(seconds));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The glide's time constant is a quarter of the length, so about 2% of the interval is left at
    // the end: 110 to 30 Hz finishes near 31.5 Hz.
    const double hz = toHz + (fromHz - toHz) * std::exp(-t / (seconds * 0.25));
    // Phase is summed sample by sample because the frequency changes; sin(kTwoPi * hz * t) would
    // give the wrong pitch during the glide.
    phase += kTwoPi * hz / kSampleRate;
    s[i] = static_cast<float>(std::sin(phase) * std::exp(-t / tau));
  }
  return s;
}

// A metallic click: a short noise tick through a resonance.
Signal Click(Noise& noise, double centreHz, double tau) {
  Signal s = Burst(noise, 0.06, 9000, tau);
  BandPass(s, centreHz, 4);
  return s;
}

}  // namespace

Signal Gunshot(uint64_t seed, double crackSeconds, double brightnessHz, double bodyHz, double tailSeconds) {
  Noise noise(900 + seed);
  Signal out(SampleCount(crackSeconds + tailSeconds));
  Mix(out, Burst(noise, crackSeconds, brightnessHz, crackSeconds * 0.25), 0, 1.0);
  Mix(out, Sweep(bodyHz * 2.5, bodyHz, 0.25, 0.06), 0, 0.8);
  Signal tail = Burst(noise, tailSeconds, brightnessHz * 0.25, tailSeconds * 0.3);
  // The tail starts inside the crack, so no gap is heard between them. It also fits: a 0.1 s crack
  // and 0.5 s tail make a 0.6 s buffer, and the tail runs from 0.03 to 0.53 s.
  Mix(out, tail, SampleCount(crackSeconds * 0.3), 0.35);
  SoftClip(out, 2.5);
  // The fade-in is only 13 samples, enough to start from zero without dulling the attack.
  Fade(out, 0.0003, 0.04);
  Normalise(out, kPeak);
  return out;
}

Signal RocketLaunch() {
  Noise noise(951);
  Signal out(SampleCount(1.2));
  Mix(out, Sweep(160, 60, 0.4, 0.12), 0, 0.9);
  Signal hiss(SampleCount(1.2));
  for (float& x : hiss) x = static_cast<float>(noise.Bipolar());
  BandPass(hiss, 1400, 0.7);
  for (size_t i = 0; i < hiss.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The hiss rises linearly over 0.08 s while it already decays, so it swells in behind the
    // thump.
    hiss[i] = static_cast<float>(hiss[i] * std::min(1.0, t / 0.08) * std::exp(-t / 0.5));
  }
  Mix(out, hiss, 0, 0.8);
  Fade(out, 0.001, 0.2);
  Normalise(out, kPeak);
  return out;
}

Signal Explosion() {
  Noise noise(961);
  Signal out(SampleCount(2.2));
  Mix(out, Sweep(110, 30, 1.2, 0.45), 0, 1.0);
  Mix(out, Burst(noise, 2.2, 1800, 0.45), 0, 0.9);
  Mix(out, Burst(noise, 0.1, 7000, 0.02), 0, 0.6);
  SoftClip(out, 3.0);
  Fade(out, 0.001, 0.4);
  Normalise(out, kPeak);
  return out;
}

Signal MagazineChange() {
  Noise noise(971);
  Signal out(SampleCount(0.9));
  Mix(out, Click(noise, 2200, 0.01), 0, 0.8);                    // magazine out
  Mix(out, Click(noise, 1700, 0.015), SampleCount(0.55), 1.0);   // magazine in
  Mix(out, Click(noise, 3100, 0.008), SampleCount(0.75), 0.7);   // slide
  Normalise(out, kPeak * 0.6);
  return out;
}

Signal BoltPull() {
  Noise noise(981);
  Signal out(SampleCount(0.6));
  Mix(out, Click(noise, 2600, 0.012), 0, 0.8);
  Signal slide = Burst(noise, 0.2, 5000, 0.08);
  // Together with the burst's own low-pass this leaves a scrape between roughly 1500 and 5000 Hz,
  // which ends at 0.25 s, before the second click at 0.35 s.
  HighPass(slide, 1500);
  Mix(out, slide, SampleCount(0.05), 0.3);
  Mix(out, Click(noise, 1900, 0.015), SampleCount(0.35), 1.0);
  Normalise(out, kPeak * 0.6);
  return out;
}

}  // namespace soundgen

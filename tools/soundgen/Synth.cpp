/*
 * Fills and reshapes mono sample buffers: noise comes from a seeded generator, and the filters,
 * envelopes and gains edit a Signal in place. Filter state starts at zero in each call, so a
 * signal must be filtered whole, not in chunks. Mix keeps the length of its destination, while
 * CloseLoop shortens its signal. Mixing can push samples past 1, so Normalise belongs after the
 * last layer is in.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

// The top 53 bits of the scrambled state are scaled by 2^-53, which a double holds exactly, so the
// result never rounds up to 1. A zero state would stay zero for good; the + 1 in the constructor
// keeps seed 0 away from it.
double Noise::Uniform() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
}

Signal SlowNoise(Noise& noise, size_t samples, double rateHz) {
  Signal out(samples);
  // At least 1, so the modulo below never divides by zero. At 18 Hz a new target comes every 2450
  // samples.
  const auto step = static_cast<size_t>(std::max(1.0, kSampleRate / rateHz));
  double from = noise.Bipolar();
  double to = noise.Bipolar();
  for (size_t i = 0; i < samples; ++i) {
    if (i % step == 0 && i > 0) {
      from = to;
      to = noise.Bipolar();
    }
    // Cosine interpolation keeps the wobble free of corners.
    const double t = static_cast<double>(i % step) / static_cast<double>(step);
    const double w = 0.5 - 0.5 * std::cos(t * kTwoPi / 2);
    out[i] = static_cast<float>(from + (to - from) * w);
  }
  return out;
}

void LowPass(Signal& s, double cutoffHz) {
  // A higher cutoff brings a nearer to 1, so the output follows the input faster: 7000 Hz gives
  // about 0.63.
  const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
  double y = 0;
  for (float& x : s) {
    y += a * (x - y);
    x = static_cast<float>(y);
  }
}

void HighPass(Signal& s, double cutoffHz) {
  const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
  double low = 0;
  for (float& x : s) {
    low += a * (x - low);
    // What the one-pole low-pass would keep is subtracted, leaving the highs.
    x = static_cast<float>(x - low);
  }
}

// The gain is 1 at the centre and a higher q narrows the band. The x1 coefficient is zero in this
// form, so x1 is only carried along to become x2. q must not be zero.
void BandPass(Signal& s, double centreHz, double q) {
  const double w = kTwoPi * centreHz / kSampleRate;
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  const double b0 = alpha / a0;
  const double b2 = -alpha / a0;
  const double a1 = -2 * std::cos(w) / a0;
  const double a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& x : s) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    x = static_cast<float>(y);
  }
}

void SoftClip(Signal& s, double drive) {
  // Dividing by tanh(drive) keeps an input of 1 at 1, so drive changes the shape more than the
  // peak. A drive of 0 would divide by zero.
  const double norm = std::tanh(drive);
  for (float& x : s) x = static_cast<float>(std::tanh(drive * x) / norm);
}

void Scale(Signal& s, double gain) {
  for (float& x : s) x = static_cast<float>(x * gain);
}

void Normalise(Signal& s, double peak) {
  float largest = 0;
  for (float x : s) largest = std::max(largest, std::abs(x));
  if (largest > 0) Scale(s, peak / largest);
}

void Mix(Signal& into, const Signal& what, size_t at, double gain, bool wrap) {
  if (into.empty()) return;
  for (size_t i = 0; i < what.size(); ++i) {
    size_t j = at + i;
    if (j >= into.size()) {
      if (!wrap) break;
      // Modulo rather than one subtraction, so a layer longer than the loop can go round several
      // times. With 100 samples, index 105 lands on 5.
      j %= into.size();
    }
    into[j] = static_cast<float>(into[j] + what[i] * gain);
  }
}

void CloseLoop(Signal& s, size_t crossfade) {
  // At most half, so the head being written and the tail being read never overlap. With 1000
  // samples and a crossfade of 100, the result has 900; its first sample comes almost wholly from
  // old sample 900, the natural successor of 899 at the end.
  crossfade = std::min(crossfade, s.size() / 2);
  const size_t length = s.size() - crossfade;
  for (size_t i = 0; i < crossfade; ++i) {
    // Equal-power: uncorrelated noise keeps its loudness through the seam.
    const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(crossfade);
    const double in = std::sin(t * kTwoPi / 4);
    const double out = std::cos(t * kTwoPi / 4);
    s[i] = static_cast<float>(s[i] * in + s[length + i] * out);
  }
  s.resize(length);
}

void DecayFrom(Signal& s, size_t at, double tau) {
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = i < at ? 0.0 : static_cast<double>(i - at) / kSampleRate;
    s[i] = static_cast<float>(s[i] * std::exp(-t / tau));
  }
}

void Fade(Signal& s, double inSeconds, double outSeconds) {
  // Fades longer than the signal are cut to its length. A length of zero skips its loop, and with
  // it the division.
  const size_t in = std::min(SampleCount(inSeconds), s.size());
  const size_t out = std::min(SampleCount(outSeconds), s.size());
  for (size_t i = 0; i < in; ++i) s[i] = static_cast<float>(s[i] * static_cast<double>(i) / static_cast<double>(in));
  for (size_t i = 0; i < out; ++i) {
    s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * static_cast<double>(i) / static_cast<double>(out));
  }
}

}  // namespace soundgen

#pragma once
// Building blocks for synthesised sound effects: mono float signals at one sample rate,
// deterministic noise, filters, envelopes and loop seams.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTwoPi = 6.283185307179586;

using Signal = std::vector<float>;

size_t SampleCount(double seconds);

// xorshift64*: the same numbers on every machine, unlike the standard distributions.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Uniform();  // [0, 1)
  double Bipolar() { return Uniform() * 2.0 - 1.0; }

 private:
  uint64_t state_;
};

// White noise smoothed to change about `rateHz` times a second, in -1..1.
Signal SlowNoise(Noise& noise, size_t samples, double rateHz);

void LowPass(Signal& s, double cutoffHz);   // one pole
void HighPass(Signal& s, double cutoffHz);  // one pole
void BandPass(Signal& s, double centreHz, double q);  // two-pole resonator (RBJ)
void SoftClip(Signal& s, double drive);
void Scale(Signal& s, double gain);
// Scales to the given peak (a silent signal stays silent).
void Normalise(Signal& s, double peak);
// Adds `what` × gain starting at `at`; with wrap, what runs past the end re-enters at the start.
void Mix(Signal& into, const Signal& what, size_t at, double gain, bool wrap = false);
// Makes the end flow into the start: the last `crossfade` samples are faded into the
// first ones and removed.
void CloseLoop(Signal& s, size_t crossfade);
// Exponential decay with time constant `tau` seconds, starting at sample `at`.
void DecayFrom(Signal& s, size_t at, double tau);
// Linear fade-in over the first and fade-out over the last `seconds`.
void Fade(Signal& s, double inSeconds, double outSeconds);

}  // namespace soundgen

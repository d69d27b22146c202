#include "tools/soundgen/SoundRecipes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/soundgen/FlightSounds.h"
#include "tools/soundgen/PeopleSounds.h"
#include "tools/soundgen/UiSounds.h"
#include "tools/soundgen/WeaponSounds.h"

namespace soundgen {
namespace {

constexpr double kPeak = 0.89;  // -1 dBFS
// Crossfade that closes the noisy loops.
constexpr double kSeamSeconds = 0.25;

// One combustion pulse: the damped ring of the exhaust pipe, the sharper bark of the
// tailpipe and a puff of noise. `decay` is the pipe's time constant in seconds.
Signal Pulse(Noise& noise, double pipeHz, double barkHz, double decay) {
  Signal p(SampleCount(decay * 7));
  const double pipe = pipeHz * (1 + 0.03 * noise.Bipolar());
  const double bark = barkHz * (1 + 0.05 * noise.Bipolar());
  for (size_t i = 0; i < p.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    p[i] = static_cast<float>(std::exp(-t / decay) * std::sin(kTwoPi * pipe * t) +
                              0.45 * std::exp(-t / (decay * 0.5)) * std::sin(kTwoPi * bark * t) +
                              0.3 * std::exp(-t / (decay * 0.3)) * noise.Bipolar());
  }
  LowPass(p, 4000);
  LowPass(p, 4000);
  return p;
}

// Low rumble of the block and intake, closed into a loop of `samples`.
Signal Rumble(Noise& noise, size_t samples, double cutoffHz) {
  Signal r(samples + SampleCount(kSeamSeconds));
  for (float& x : r) x = static_cast<float>(noise.Bipolar());
  LowPass(r, cutoffHz);
  LowPass(r, cutoffHz);
  CloseLoop(r, SampleCount(kSeamSeconds));
  Normalise(r, 1.0);
  return r;
}

// A steady engine at `firingHz` combustions a second (a four-cylinder fires twice per
// revolution: 800 rpm is 27 Hz). The loop holds a whole number of firings and the pulse
// tails wrap round, so it repeats without a seam.
Signal EngineLoop(uint64_t seed, double firingHz, double seconds) {
  Noise noise(seed);
  const auto period = static_cast<size_t>(std::lround(kSampleRate / firingHz));
  const auto firings = static_cast<size_t>(std::max(4L, std::lround(seconds * firingHz / 4) * 4));
  Signal out(period * firings);
  const double decay = 0.4 / firingHz;
  for (size_t k = 0; k < firings; ++k) {
    // Uneven cylinders: one of four fires harder, and no two firings are quite alike.
    const double strength = (k % 4 == 0 ? 1.2 : 1.0) * (1 + 0.1 * noise.Bipolar());
    const auto jitter = static_cast<long>(std::lround(0.03 * static_cast<double>(period) * noise.Bipolar()));
    const auto at = static_cast<size_t>((static_cast<long>(k * period) + jitter + static_cast<long>(out.size())) %
                                        static_cast<long>(out.size()));
    Mix(out, Pulse(noise, 95 + firingHz * 0.8, 420 + firingHz * 1.5, decay), at, strength, true);
  }
  Mix(out, Rumble(noise, out.size(), 150 + firingHz), 0, 0.15);
  SoftClip(out, 1.6);
  Normalise(out, kPeak);
  return out;
}

// The aircraft's engine at cruise: a four-cylinder at 2400 rpm (80 firings a second) under
// the beat of its two-bladed propeller, whose blades pass 80 times a second and chop the
// air into a hum; a whole number of beats keeps the loop seamless.
Signal PropellerLoop(uint64_t seed) {
  Signal out = EngineLoop(seed, 80, 2.0);
  Noise noise(seed + 1);
  Signal air = Rumble(noise, out.size(), 900);
  const auto period = static_cast<size_t>(std::lround(kSampleRate / 80.0));  // the engine loop's firing
  for (size_t i = 0; i < out.size(); ++i) {
    const double chop = 0.5 + 0.5 * std::sin(kTwoPi * static_cast<double>(i % period) / static_cast<double>(period));
    out[i] = static_cast<float>(out[i] * 0.7 + air[i] * 0.5 * chop * chop);
  }
  SoftClip(out, 1.4);
  Normalise(out, kPeak);
  return out;
}

// A bicycle chain running over its sprockets: a link clicks on a tooth `clicksHz` times a
// second, softly and never twice alike; a whole number of clicks makes the loop seamless.
Signal ChainLoop(uint64_t seed, double clicksHz, double seconds) {
  Noise noise(seed);
  const auto period = static_cast<size_t>(std::lround(kSampleRate / clicksHz));
  const auto clicks = static_cast<size_t>(std::max(4L, std::lround(seconds * clicksHz)));
  Signal out(period * clicks);
  for (size_t k = 0; k < clicks; ++k)
    Mix(out, Pulse(noise, 1800, 5200, 0.003), k * period, 0.7 + 0.25 * noise.Bipolar(), true);
  Mix(out, Rumble(noise, out.size(), 900), 0, 0.05);
  Normalise(out, kPeak * 0.5);
  return out;
}

// Starter motor cranking, the engine catching, a flare of revs and the settle to idle.
Signal EngineStart(uint64_t seed) {
  Noise noise(seed);
  const double catchAt = 0.85;
  Signal out(SampleCount(2.2));
  double phase = 0;
  double crankPhase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (t < catchAt) {
      // The starter's whine, loaded down at each compression.
      const double load = 0.6 + 0.4 * std::sin(kTwoPi * 9 * t);
      const double whine = 150 + 25 * t;
      crankPhase += whine / kSampleRate;
      const double w = std::sin(kTwoPi * crankPhase) + 0.5 * std::sin(kTwoPi * 2 * crankPhase) +
                       0.25 * std::sin(kTwoPi * 3 * crankPhase);
      out[i] = static_cast<float>(0.22 * load * w);
    }
    double rate = 9;  // compressions while cranking
    if (t >= catchAt) {
      const double since = t - catchAt;
      rate = since < 0.3 ? 12 + (48 - 12) * since / 0.3 : 27 + (48 - 27) * std::exp(-(since - 0.3) / 0.25);
    }
    phase += rate / kSampleRate;
    if (phase >= 1) {
      phase -= 1;
      const double strength = t < catchAt ? 0.35 : 1.0;
      Mix(out, Pulse(noise, 95 + rate * 0.8, 420 + rate * 1.5, std::min(0.4 / rate, 0.02)), i, strength);
    }
  }
  SoftClip(out, 1.6);
  Fade(out, 0.005, 0.3);
  Normalise(out, kPeak);
  return out;
}

// A twin-trumpet horn: two reedy tones a minor third apart. Whole cycles of both tones
// fit the second, so it loops while held.
Signal Horn() {
  Signal out(SampleCount(1.0));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double v = 0;
    for (int n = 1; n <= 12; ++n) {
      // The trumpets' cycles start apart, as they would, and never at the loop point.
      v += (std::sin(kTwoPi * n * (420 * t + 0.25)) + 0.8 * std::sin(kTwoPi * n * (500 * t + 0.62))) / n;
    }
    out[i] = static_cast<float>(v);
  }
  SoftClip(out, 0.8);
  Normalise(out, kPeak);
  return out;
}

// One press of a car horn, `variant` 0..16 of the garage's horns: two reedy tones whose
// pitch and interval change from variant to variant; it fades out after 0.8 s.
Signal HornPress(int variant) {
  const double low = 330 + 22.0 * variant;
  const double ratio = variant % 3 == 0 ? 1.19 : (variant % 3 == 1 ? 1.26 : 1.5);
  Signal out(SampleCount(0.8));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double v = 0;
    for (int n = 1; n <= 10; ++n) {
      v += (std::sin(kTwoPi * n * (low * t + 0.25)) + 0.8 * std::sin(kTwoPi * n * (low * ratio * t + 0.62))) / n;
    }
    out[i] = static_cast<float>(v);
  }
  SoftClip(out, 0.8);
  Fade(out, 0.01, 0.12);
  Normalise(out, kPeak);
  return out;
}

// A police siren, `variant` 0..7: a tone swept up and down between two pitches, slowly
// (a wail) for even variants and quickly (a yelp) for odd ones. Whole sweeps fill the
// clip, and its tail past them is crossfaded into its start, so it loops without a seam.
Signal Siren(int variant) {
  const double seconds = 4.0;
  const double sweeps = variant % 2 == 0 ? 2.0 : 16.0;
  const double low = 550 + 40.0 * variant, high = low * 2.2;
  Signal out(SampleCount(seconds + kSeamSeconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double sweep = 0.5 - 0.5 * std::cos(kTwoPi * sweeps * t / seconds);
    phase += (low + (high - low) * sweep) / kSampleRate;
    out[i] = static_cast<float>(std::sin(kTwoPi * phase) + 0.3 * std::sin(kTwoPi * 3 * phase));
  }
  CloseLoop(out, SampleCount(kSeamSeconds));
  SoftClip(out, 0.6);
  Normalise(out, kPeak * 0.8);
  return out;
}

// Police radio chatter: bursts of a voice-like buzz, its pitch and loudness wandering like
// speech, squeezed into the narrow band of a radio, each opened and closed by a squelch
// click over a bed of hiss; the hiss loops without a seam.
Signal PoliceRadio() {
  const double seconds = 6.0;
  Noise noise(1301);
  Signal out(SampleCount(seconds + kSeamSeconds));
  for (float& x : out) x = static_cast<float>(0.08 * noise.Bipolar());
  BandPass(out, 2000, 0.5);
  const double bursts[][2] = {{0.3, 1.4}, {2.0, 0.9}, {3.5, 1.8}};
  for (const auto& [start, length] : bursts) {
    Signal voice(SampleCount(length));
    const Signal pitch = SlowNoise(noise, voice.size(), 6);
    const Signal level = SlowNoise(noise, voice.size(), 9);
    double phase = 0;
    for (size_t i = 0; i < voice.size(); ++i) {
      phase += (140 + 40 * pitch[i]) / kSampleRate;
      const double buzz = 2 * (phase - std::floor(phase)) - 1;
      voice[i] = static_cast<float>((0.6 + 0.4 * level[i]) * buzz + 0.15 * noise.Bipolar());
    }
    BandPass(voice, 1500, 0.8);
    SoftClip(voice, 3);
    Fade(voice, 0.02, 0.05);
    const size_t at = SampleCount(start);
    Mix(out, voice, at, 1.0);
    for (const size_t click : {at, at + voice.size()}) {
      Signal squelch(SampleCount(0.04));
      for (float& v : squelch) v = static_cast<float>(noise.Bipolar());
      HighPass(squelch, 2500);
      Fade(squelch, 0.001, 0.03);
      Mix(out, squelch, click, 0.7);
    }
  }
  CloseLoop(out, SampleCount(kSeamSeconds));
  Normalise(out, kPeak * 0.7);
  return out;
}

// A short bright tick for buttons.
Signal Click() {
  Noise noise(11);
  Signal out(SampleCount(0.03));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(std::sin(kTwoPi * 1800 * t) * std::exp(-t / 0.004) +
                                0.5 * noise.Bipolar() * std::exp(-t / 0.0008));
  }
  Fade(out, 0, 0.005);
  Normalise(out, kPeak * 0.8);
  return out;
}

// A band of noise that rings at `centreHz`, decaying with `tau`: clicks, clacks, debris.
Signal Knock(Noise& noise, double seconds, double centreHz, double q, double tau) {
  Signal out(SampleCount(seconds));
  for (float& x : out) x = static_cast<float>(noise.Bipolar());
  BandPass(out, centreHz, q);
  DecayFrom(out, 0, tau);
  return out;
}

// A falling low sine: the thump of mass meeting mass.
Signal Thump(double fromHz, double toHz, double tau, double seconds) {
  Signal out(SampleCount(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    phase += (toHz + (fromHz - toHz) * std::exp(-t / (tau * 0.5))) / kSampleRate;
    out[i] = static_cast<float>(std::sin(kTwoPi * phase) * std::exp(-t / tau));
  }
  Fade(out, 0.001, 0.01);
  return out;
}

// The gear lever leaving one gate and clacking into the next, over a driveline clunk.
Signal GearShift() {
  Noise noise(21);
  Signal out(SampleCount(0.35));
  Mix(out, Thump(110, 60, 0.05, 0.3), 0, 0.8);
  Mix(out, Knock(noise, 0.08, 2600, 3, 0.008), 0, 1.0);
  Mix(out, Knock(noise, 0.08, 3400, 4, 0.006), SampleCount(0.12), 0.6);
  Fade(out, 0, 0.02);
  Normalise(out, kPeak * 0.8);
  return out;
}

// Noise of `seconds` plus a seam, shaped by `shape`, closed into a loop.
template <class Shape>
Signal NoiseLoop(uint64_t seed, double seconds, Shape shape) {
  Noise noise(seed);
  Signal out(SampleCount(seconds + kSeamSeconds));
  for (float& x : out) x = static_cast<float>(noise.Bipolar());
  shape(out, noise);
  CloseLoop(out, SampleCount(kSeamSeconds));
  Normalise(out, kPeak);
  return out;
}

// Tyre squeal: a wavering tone near 1 kHz with its overtones, over scrubbed rubber noise.
Signal Skid() {
  return NoiseLoop(31, 2.0, [](Signal& s, Noise& noise) {
    BandPass(s, 1100, 2);
    const Signal wobble = SlowNoise(noise, s.size(), 4);
    const Signal flutter = SlowNoise(noise, s.size(), 25);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      phase += (950 + 120 * wobble[i]) / kSampleRate;
      const double tone = std::sin(kTwoPi * phase) + 0.35 * std::sin(kTwoPi * 2 * phase) +
                          0.15 * std::sin(kTwoPi * 3 * phase);
      s[i] = static_cast<float>((0.6 * tone + 1.5 * s[i]) * (0.8 + 0.2 * flutter[i]));
    }
  });
}

// Tyres scrabbling over loose ground: a low rumble under a crackle of grit and stones.
Signal SkidGravel() {
  return NoiseLoop(37, 2.0, [](Signal& s, Noise& noise) {
    Signal grit = s;
    LowPass(s, 350);
    LowPass(s, 350);
    BandPass(grit, 2600, 1);
    const Signal surge = SlowNoise(noise, s.size(), 6);
    for (size_t i = 0; i < s.size(); ++i) {
      // Sparse clicks of stones thrown against the arches.
      const double click = noise.Uniform() < 0.002 ? noise.Bipolar() * 6 : 0;
      s[i] = static_cast<float>((2.5 * s[i] + 0.8 * grit[i] + click) * (0.75 + 0.25 * surge[i]));
    }
    LowPass(s, 6000);
  });
}

// Rushing air in gusts, with a faint whistle round the mirrors.
Signal Wind() {
  return NoiseLoop(41, 4.0, [](Signal& s, Noise& noise) {
    Signal whistle = s;
    HighPass(s, 80);
    LowPass(s, 700);
    LowPass(s, 700);
    BandPass(whistle, 1500, 8);
    const Signal gusts = SlowNoise(noise, s.size(), 0.8);
    for (size_t i = 0; i < s.size(); ++i) {
      s[i] = static_cast<float>((s[i] * 3 + whistle[i] * 0.6) * (0.65 + 0.35 * gusts[i]));
    }
  });
}

// Pads rubbing the discs: a low grind under a thin hiss.
Signal Brake() {
  return NoiseLoop(51, 2.0, [](Signal& s, Noise& noise) {
    Signal hiss = s;
    LowPass(s, 220);
    LowPass(s, 220);
    BandPass(hiss, 3200, 1.2);
    const Signal grain = SlowNoise(noise, s.size(), 12);
    for (size_t i = 0; i < s.size(); ++i) {
      s[i] = static_cast<float>((s[i] * 6 + hiss[i] * 0.5) * (0.75 + 0.25 * grain[i]));
    }
  });
}

// Metal and glass: a thump, a burst of crunch, a ring of inharmonic panel modes and
// falling debris. `variant` changes the car's size, the panels and the debris.
Signal Crash(int variant) {
  Noise noise(61 + static_cast<uint64_t>(variant));
  const double size = 1.0 + 0.18 * variant;
  Signal out(SampleCount(1.6));
  Mix(out, Thump(70 / size, 38 / size, 0.12, 0.6), 0, 1.0);
  Signal crunch(SampleCount(0.4));
  for (float& x : crunch) x = static_cast<float>(noise.Bipolar());
  LowPass(crunch, 4500);
  DecayFrom(crunch, 0, 0.07);
  Mix(out, crunch, 0, 0.9);
  const double modes[] = {320, 757, 1230, 1890, 2640, 3410};
  Signal ring(out.size());
  for (size_t m = 0; m < std::size(modes); ++m) {
    const double hz = modes[m] / size * (1 + 0.04 * noise.Bipolar());
    const double tau = 0.12 + 0.08 * static_cast<double>(m % 3);
    for (size_t i = 0; i < ring.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      ring[i] = static_cast<float>(ring[i] + std::sin(kTwoPi * hz * t) * std::exp(-t / tau) / (1 + 0.3 * m));
    }
  }
  Mix(out, ring, 0, 0.18);
  const int pieces = 24 + 8 * variant;
  for (int p = 0; p < pieces; ++p) {
    // Debris thins out as it falls.
    const double at = 0.05 + 1.1 * std::pow(noise.Uniform(), 1.8);
    const double pitch = 2500 + 3500 * noise.Uniform();
    Mix(out, Knock(noise, 0.06, pitch, 6, 0.01), SampleCount(at), 0.5 * (1.2 - at / 1.2));
  }
  SoftClip(out, 1.4);
  Fade(out, 0.001, 0.2);
  Normalise(out, kPeak);
  return out;
}

// The indicator relay's tick.
Signal IndicatorTick() {
  Noise noise(71);
  Signal out = Knock(noise, 0.05, 2000, 5, 0.004);
  Mix(out, Knock(noise, 0.05, 900, 3, 0.006), SampleCount(0.004), 0.5);
  Fade(out, 0.0005, 0.01);
  Normalise(out, kPeak * 0.7);
  return out;
}

// Half a second of 1 kHz beep, half a second of silence.
Signal ReverseBeep() {
  Signal out(SampleCount(1.0));
  Signal beep(SampleCount(0.5));
  for (size_t i = 0; i < beep.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    beep[i] = static_cast<float>(std::sin(kTwoPi * 1000 * t) + 0.2 * std::sin(kTwoPi * 3000 * t));
  }
  Fade(beep, 0.01, 0.01);
  Mix(out, beep, 0, 1.0);
  Normalise(out, kPeak * 0.7);
  return out;
}

// Gas rushing from the nitro bottle: bright fluttering hiss.
Signal NitroHiss() {
  return NoiseLoop(81, 2.0, [](Signal& s, Noise& noise) {
    HighPass(s, 1500);
    HighPass(s, 1500);
    LowPass(s, 11000);
    const Signal flutter = SlowNoise(noise, s.size(), 18);
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * (0.85 + 0.15 * flutter[i]));
  });
}

// A spooling turbo's whistle over its airy hiss; whole cycles of the tone fill the loop.
Signal TurboWhistle() {
  return NoiseLoop(91, 2.0, [](Signal& s, Noise&) {
    BandPass(s, 3200, 3);
    for (size_t i = 0; i < s.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      s[i] = static_cast<float>(s[i] * 0.5 + 0.4 * std::sin(kTwoPi * 3200 * t) + 0.08 * std::sin(kTwoPi * 6400 * t));
    }
  });
}

// The blow-off valve venting: a falling whoosh.
Signal BlowOff() {
  Noise noise(101);
  Signal out(SampleCount(0.6));
  for (float& x : out) x = static_cast<float>(noise.Bipolar());
  // Split in slices so the band can fall from 2.6 kHz to 1.2 kHz.
  const size_t slice = SampleCount(0.02);
  Signal shaped(out.size());
  for (size_t at = 0; at < out.size(); at += slice) {
    const double t = static_cast<double>(at) / static_cast<double>(out.size());
    Signal part(out.begin() + static_cast<long>(at), out.begin() + static_cast<long>(std::min(at + slice * 2, out.size())));
    BandPass(part, 2600 - 1400 * t, 1.5);
    Fade(part, 0.01, 0.01);
    Mix(shaped, part, at, 1.0);
  }
  DecayFrom(shaped, SampleCount(0.03), 0.15);
  Fade(shaped, 0.01, 0.05);
  Normalise(shaped, kPeak);
  return shaped;
}

// Unburnt fuel catching in the exhaust: one bang or a quick pair.
Signal ExhaustPop(int bangs) {
  Noise noise(111 + static_cast<uint64_t>(bangs));
  Signal out(SampleCount(0.3));
  for (int b = 0; b < bangs; ++b) {
    Signal bang(SampleCount(0.2));
    for (float& x : bang) x = static_cast<float>(noise.Bipolar());
    LowPass(bang, 2800);
    DecayFrom(bang, 0, 0.015);
    Mix(bang, Thump(140, 80, 0.03, 0.2), 0, 0.7);
    Mix(out, bang, SampleCount(0.065 * b), b == 0 ? 1.0 : 0.7);
  }
  SoftClip(out, 2.0);
  Fade(out, 0.0005, 0.05);
  Normalise(out, kPeak);
  return out;
}


// The menu's music: a calm four-chord loop (A minor, F, C, G) of soft pads, a plucked
// arpeggio and a bass line, 16 s long; notes that ring past the end wrap to the start.
Signal MenuMusic() {
  constexpr double kBar = 2.0;  // s per chord
  const double chords[4][3] = {{220.0, 261.63, 329.63}, {174.61, 220.0, 261.63}, {196.0, 261.63, 329.63}, {196.0, 246.94, 293.66}};
  Signal out(SampleCount(8 * kBar));
  auto tone = [](double hz, double seconds, double attack, double tau, double brightness) {
    Signal note(SampleCount(seconds));
    for (size_t i = 0; i < note.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double env = std::min(1.0, t / attack) * std::exp(-t / tau);
      note[i] = static_cast<float>(env * (std::sin(kTwoPi * hz * t) + brightness * std::sin(kTwoPi * 2 * hz * t) +
                                          brightness * 0.4 * std::sin(kTwoPi * 3 * hz * t)));
    }
    return note;
  };
  for (int bar = 0; bar < 8; ++bar) {
    const auto& chord = chords[bar % 4];
    const size_t at = SampleCount(bar * kBar);
    for (double hz : chord) Mix(out, tone(hz, kBar * 1.6, 0.4, 1.6, 0.15), at, 0.12, true);
    Mix(out, tone(chord[0] / 2, kBar, 0.01, 0.9, 0.3), at, 0.3, true);
    for (int step = 0; step < 8; ++step) {
      const double hz = chord[step % 3] * (step >= 4 ? 2.0 : 1.0);
      Mix(out, tone(hz, 0.6, 0.004, 0.18, 0.5), at + SampleCount(step * kBar / 8), 0.16, true);
    }
  }
  LowPass(out, 5000);
  Normalise(out, kPeak * 0.7);
  return out;
}

// A shoe on hard ground: a short low thud under a scuffing click; each variant of its own
// pitch so that steps do not repeat.
Signal Footstep(int variant) {
  Noise noise(static_cast<uint64_t>(400 + variant));
  Signal out = Thump(140.0 + 15.0 * variant, 70.0, 0.025, 0.16);
  Mix(out, Knock(noise, 0.08, 1600.0 + 250.0 * variant, 1.2, 0.012), 0, 0.5);
  LowPass(out, 6000);
  Normalise(out, kPeak * 0.5);
  return out;
}

// A foot in grass: a soft, breathy swish of blades brushing the shoe and barely any thud.
Signal FootstepGrass(int variant) {
  Noise noise(static_cast<uint64_t>(420 + variant));
  Signal out(SampleCount(0.22));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Swells over 30 ms and dies away slowly: leaves give way instead of stopping the foot.
    out[i] = static_cast<float>(noise.Bipolar() * (1 - std::exp(-t / 0.012)) * std::exp(-t / 0.06));
  }
  HighPass(out, 1200.0 + 200.0 * variant);
  LowPass(out, 6000);
  LowPass(out, 6000);
  Mix(out, Thump(90.0, 60.0, 0.02, 0.1), 0, 0.12);
  Fade(out, 0.002, 0.03);
  Normalise(out, kPeak * 0.4);
  return out;
}

// A foot on dirt or sand: a dull low thud under a dry crunch of grains giving way.
Signal FootstepDirt(int variant) {
  Noise noise(static_cast<uint64_t>(440 + variant));
  Signal out = Thump(95.0 + 10.0 * variant, 50.0, 0.035, 0.2);
  Signal crunch(out.size());
  for (size_t i = 0; i < crunch.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Sparse grains over the first 120 ms.
    const double grain = noise.Uniform() < 0.08 ? noise.Bipolar() : 0;
    crunch[i] = static_cast<float>(grain * std::exp(-t / 0.05));
  }
  BandPass(crunch, 900.0 + 120.0 * variant, 0.8);
  Mix(out, crunch, 0, 2.5);
  LowPass(out, 3500);
  Fade(out, 0.001, 0.02);
  Normalise(out, kPeak * 0.5);
  return out;
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
  static const std::vector<SoundRecipe> recipes = {
      {"engine_idle", true, [] { return EngineLoop(1, 27, 2.0); }},   // 800 rpm
      {"engine_low", true, [] { return EngineLoop(2, 60, 2.0); }},    // 1800 rpm
      {"engine_mid", true, [] { return EngineLoop(3, 110, 2.0); }},   // 3300 rpm
      {"engine_high", true, [] { return EngineLoop(4, 180, 2.0); }},  // 5400 rpm
      {"engine_start", false, [] { return EngineStart(5); }},
      // A single-cylinder motorbike fires once every second turn: 1200 rpm is 10 Hz.
      {"bike_idle", true, [] { return EngineLoop(31, 10, 2.0); }},  // 1200 rpm
      {"bike_low", true, [] { return EngineLoop(32, 25, 2.0); }},   // 3000 rpm
      {"bike_high", true, [] { return EngineLoop(33, 45, 2.0); }},  // 5400 rpm
      {"bicycle_chain", true, [] { return ChainLoop(34, 14, 2.0); }},
      // The tank's twelve-cylinder diesel fires six times a turn: 600 rpm is 60 Hz.
      {"tank_idle", true, [] { return EngineLoop(61, 60, 2.0); }},      // 600 rpm
      {"tank_running", true, [] { return EngineLoop(62, 150, 2.0); }},  // 1500 rpm
      {"tank_start", false, [] { return EngineStart(63); }},
      {"aircraft_engine", true, [] { return PropellerLoop(35); }},
      {"helicopter_rotor", true, HelicopterRotor},
      {"jetpack_thrust", true, JetpackThrust},
      {"horn", true, Horn},
      {"ui_click", false, Click},
      {"gear_shift", false, GearShift},
      {"skid", true, Skid},
      {"skid_gravel", true, SkidGravel},
      {"wind", true, Wind},
      {"brake", true, Brake},
      {"crash_1", false, [] { return Crash(0); }},
      {"crash_2", false, [] { return Crash(1); }},
      {"crash_3", false, [] { return Crash(2); }},
      {"indicator_tick", false, IndicatorTick},
      {"reverse_beep", true, ReverseBeep},
      {"nitro_hiss", true, NitroHiss},
      {"turbo_whistle", true, TurboWhistle},
      {"turbo_blowoff", false, BlowOff},
      {"exhaust_pop_1", false, [] { return ExhaustPop(1); }},
      {"exhaust_pop_2", false, [] { return ExhaustPop(2); }},
      {"menu_music", true, MenuMusic},
      {"footstep_hard_1", false, [] { return Footstep(1); }},
      {"footstep_hard_2", false, [] { return Footstep(2); }},
      {"footstep_hard_3", false, [] { return Footstep(3); }},
      {"footstep_grass_1", false, [] { return FootstepGrass(1); }},
      {"footstep_grass_2", false, [] { return FootstepGrass(2); }},
      {"footstep_grass_3", false, [] { return FootstepGrass(3); }},
      {"footstep_dirt_1", false, [] { return FootstepDirt(1); }},
      {"footstep_dirt_2", false, [] { return FootstepDirt(2); }},
      {"footstep_dirt_3", false, [] { return FootstepDirt(3); }},
      {"spray_rim", false, SprayRim},
      {"spray_body", false, SprayBody},
      {"part_installed", false, PartInstalled},
      {"fixer", false, FixerWrench},
      {"decal", false, DecalPressed},
      {"new_car", false, NewCarFanfare},
      {"shot_pistol", false, [] { return Gunshot(1, 0.05, 6500, 150, 0.35); }},
      {"shot_revolver", false, [] { return Gunshot(2, 0.07, 5000, 110, 0.6); }},
      {"shot_rifle", false, [] { return Gunshot(3, 0.04, 8000, 130, 0.45); }},
      {"shot_shotgun", false, [] { return Gunshot(4, 0.09, 3500, 80, 0.7); }},
      {"shot_sniper", false, [] { return Gunshot(5, 0.06, 7000, 90, 1.1); }},
      {"shot_minigun", false, [] { return Gunshot(6, 0.025, 7500, 170, 0.15); }},
      {"shot_rocket", false, RocketLaunch},
      {"explosion", false, Explosion},
      // The tank gun: a deep, long-ringing crack.
      {"tank_fire", false, [] { return Gunshot(7, 0.12, 2200, 48, 1.8); }},
      {"police_radio", true, PoliceRadio},
      {"reload", false, MagazineChange},
      {"bolt_pull", false, BoltPull},
      {"scream_man_1", false, [] { return Scream(11, 210, 1.3); }},
      {"scream_man_2", false, [] { return Scream(12, 180, 1.6); }},
      {"scream_woman_1", false, [] { return Scream(21, 420, 1.4); }},
      {"scream_woman_2", false, [] { return Scream(22, 480, 1.2); }},
  };
  static const std::vector<SoundRecipe> all = [] {
    std::vector<SoundRecipe> out = recipes;
    for (int i = 0; i < kHornClips; ++i)
      out.push_back({"horn_" + std::to_string(i), false, [i] { return HornPress(i); }});
    for (int i = 0; i < kSirenClips; ++i) out.push_back({"siren_" + std::to_string(i), true, [i] { return Siren(i); }});
    return out;
  }();
  return all;
}

}  // namespace soundgen

#pragma once
// People's voices: a scream, a sawtooth voice bent up and falling off, through the
// formants of an open "ah", with breath in it.
#include "tools/soundgen/Synth.h"

namespace soundgen {

// `pitchHz` is where the voice starts; it climbs about a fifth and falls back.
Signal Scream(uint64_t seed, double pitchHz, double seconds);

}  // namespace soundgen

#pragma once
// The weapons' sounds: one shot per weapon (from the pistol's crack to the rocket's whoosh),
// a magazine being changed, the bolt pulled back and an explosion.
#include "tools/soundgen/Synth.h"

namespace soundgen {

// A gunshot: a noise crack of `crackSeconds` low-passed at `brightnessHz`, a body thump at
// `bodyHz`, and a tail that rings for `tailSeconds`.
Signal Gunshot(uint64_t seed, double crackSeconds, double brightnessHz, double bodyHz, double tailSeconds);
Signal RocketLaunch();
Signal Explosion();
Signal MagazineChange();
Signal BoltPull();

}  // namespace soundgen

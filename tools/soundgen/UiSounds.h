#pragma once
// The garage's feedback sounds: a paint spray for rims and trim, a longer one for the
// body, a part bolted on, a wrench for spoilers and suspension, a sticker pressed on, and
// a fanfare for a new car.
#include "tools/soundgen/Synth.h"

namespace soundgen {

Signal SprayRim();
Signal SprayBody();
Signal PartInstalled();
Signal FixerWrench();
Signal DecalPressed();
Signal NewCarFanfare();

}  // namespace soundgen

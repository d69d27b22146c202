#pragma once
// The flying vehicles' engine loops: the helicopter's rotor chop over its turbine whine,
// and the jetpack's rocket roar.
#include "tools/soundgen/Synth.h"

namespace soundgen {

Signal HelicopterRotor();
Signal JetpackThrust();

}  // namespace soundgen

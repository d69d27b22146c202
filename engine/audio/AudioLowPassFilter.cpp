/*
 * Exposes the cut-off to the field visitor.
 */
#include "engine/audio/AudioLowPassFilter.h"

namespace engine {

void AudioLowPassFilter::Fields(FieldVisitor& v) { FIELD(v, cutoffFrequency); }

}  // namespace engine

#include "engine/audio/AudioLowPassFilter.h"

namespace engine {

void AudioLowPassFilter::Fields(FieldVisitor& v) { Field(v, "cutoffFrequency", cutoffFrequency); }

}  // namespace engine

#include "engine/audio/AudioHighPassFilter.h"

namespace engine {

void AudioHighPassFilter::Fields(FieldVisitor& v) {
  Field(v, "cutoffFrequency", cutoffFrequency);
  Field(v, "highpassResonanceQ", highpassResonanceQ);
}

}  // namespace engine

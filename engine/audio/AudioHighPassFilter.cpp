/*
 * Exposes the cut-off and resonance to the field visitor.
 */
#include "engine/audio/AudioHighPassFilter.h"

namespace engine {

void AudioHighPassFilter::Fields(FieldVisitor& v) {
  FIELD(v, cutoffFrequency);
  FIELD(v, highpassResonanceQ);
}

}  // namespace engine

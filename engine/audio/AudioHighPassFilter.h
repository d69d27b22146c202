#pragma once
// Damps the low frequencies of the audio source on the same object (second-order roll-off
// below the cut-off). Devices without filters lower the source's gain instead.
#include "engine/core/Component.h"

namespace engine {

class AudioHighPassFilter final : public Component {
  ENGINE_COMPONENT(AudioHighPassFilter)

 public:
  void Fields(FieldVisitor& v) override;

  float cutoffFrequency = 5000.f;  // Hz
  float highpassResonanceQ = 1.f;  // sharpness of the knee
};

}  // namespace engine

#pragma once
// Damps the high frequencies of the audio source on the same object (first-order roll-off
// above the cut-off). Devices without filters lower the source's gain instead.
#include "engine/core/Component.h"

namespace engine {

class AudioLowPassFilter final : public Component {
  ENGINE_COMPONENT(AudioLowPassFilter)

 public:
  void Fields(FieldVisitor& v) override;

  float cutoffFrequency = 5000.f;  // Hz
};

}  // namespace engine

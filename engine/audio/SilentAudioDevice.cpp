/*
 * Creates voices without output and moves the clock of each registered one forward by the time
 * step on every Update.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/SilentAudioVoice.h"

namespace engine {

std::unique_ptr<AudioVoice> SilentAudioDevice::CreateVoice() {
  return std::make_unique<SilentAudioVoice>(std::static_pointer_cast<SilentAudioDevice>(shared_from_this()));
}

void SilentAudioDevice::Update(double seconds) {
  for (SilentAudioVoice* voice : voices_) voice->Advance(seconds);
}

}  // namespace engine

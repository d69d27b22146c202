#pragma once
// Device for headless runs and machines without audio output: voices keep their clocks.
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioVoice;

class SilentAudioDevice final : public AudioDevice {
 public:
  bool IsSilent() const override { return true; }
  bool HasFilters() const override { return false; }
  std::unique_ptr<AudioVoice> CreateVoice() override;
  void SetListener(const ListenerPose& pose) override { listener_ = pose; }
  void Update(double seconds) override;

  const ListenerPose& Listener() const { return listener_; }

 private:
  friend class SilentAudioVoice;

  std::vector<SilentAudioVoice*> voices_;
  ListenerPose listener_;
};

}  // namespace engine

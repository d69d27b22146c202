#pragma once
// A voice that outputs nothing but keeps the exact playback clock: time advances by the
// device's time step times pitch, loops wrap, and a non-looping clip stops at its end.
#include "engine/audio/AudioVoice.h"

namespace engine {

class SilentAudioDevice;

class SilentAudioVoice final : public AudioVoice {
 public:
  explicit SilentAudioVoice(std::shared_ptr<SilentAudioDevice> device);
  ~SilentAudioVoice() override;
  SilentAudioVoice(const SilentAudioVoice&) = delete;
  SilentAudioVoice& operator=(const SilentAudioVoice&) = delete;

  void SetClip(std::shared_ptr<AudioClip> clip) override;
  void Apply(const VoiceParams& params) override { params_ = params; }
  void Play() override;
  void Pause() override;
  void Resume() override;
  void Stop() override;
  PlaybackState State() const override { return state_; }
  double Time() const override { return time_; }
  void SetTime(double seconds) override;

  void Advance(double seconds);
  const VoiceParams& Params() const { return params_; }

 private:
  double ClipLength() const;

  std::shared_ptr<SilentAudioDevice> device_;
  VoiceParams params_;
  PlaybackState state_ = PlaybackState::Stopped;
  double time_ = 0;
};

}  // namespace engine

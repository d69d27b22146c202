#pragma once
// One playing channel of an audio device. AudioSource owns one for its clip and one per
// one-shot; the device keeps the playback clock and does the output.
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class AudioClip;

enum class PlaybackState { Stopped, Playing, Paused };

// What the source computed for this frame; the voice only renders it.
struct VoiceParams {
  float gain = 1;   // 0..1, attenuation and mute included
  float pitch = 1;  // playback rate, Doppler included; >= 0
  bool loop = false;
  // Listener-relative output at the listener (2-D) or a world position (3-D, panned).
  bool relative = true;
  Vec3 position{0, 0, 0};
  // Filter gains at the device's reference frequencies (1 = no filtering).
  float lowPassGainHF = 1;
  float highPassGainLF = 1;

  bool operator==(const VoiceParams&) const = default;
};

class AudioVoice {
 public:
  virtual ~AudioVoice() = default;

  // Stops the voice and puts it at the start of `clip` (which may be null).
  virtual void SetClip(std::shared_ptr<AudioClip> clip) = 0;
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  virtual void Apply(const VoiceParams& params) = 0;

  // From the start. Nothing happens without a clip that has audio.
  virtual void Play() = 0;
  virtual void Pause() = 0;
  // Continues a paused voice from where it paused.
  virtual void Resume() = 0;
  virtual void Stop() = 0;
  virtual PlaybackState State() const = 0;
  // Seconds into the clip.
  virtual double Time() const = 0;
  virtual void SetTime(double seconds) = 0;

 protected:
  std::shared_ptr<AudioClip> clip_;
};

}  // namespace engine

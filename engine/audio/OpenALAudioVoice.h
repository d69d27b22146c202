#pragma once
// One OpenAL source. Decoded clips play from a shared buffer; streamed clips are decoded
// into a short queue of buffers that the device refills every frame.
#include <AL/al.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class OpenALAudioDevice;

class OpenALAudioVoice final : public AudioVoice {
 public:
  explicit OpenALAudioVoice(std::shared_ptr<OpenALAudioDevice> device);
  ~OpenALAudioVoice() override;
  OpenALAudioVoice(const OpenALAudioVoice&) = delete;
  OpenALAudioVoice& operator=(const OpenALAudioVoice&) = delete;

  void SetClip(std::shared_ptr<AudioClip> clip) override;
  void Apply(const VoiceParams& params) override;
  void Play() override;
  void Pause() override;
  void Resume() override;
  void Stop() override;
  PlaybackState State() const override;
  double Time() const override;
  void SetTime(double seconds) override;

  // Tops up a stream's queue; called by the device each frame.
  void Refill();

 private:
  static constexpr size_t kStreamBuffers = 4;
  static constexpr size_t kStreamBufferFrames = 8192;

  bool HasAudio() const;
  ALint SourceState() const;
  void ApplyFilter(float lowPassGainHF, float highPassGainLF);
  // Clears the queue and queues audio from `frame` on.
  void StartStreamAt(int64_t frame);
  void UnqueueAll();
  // Decodes one buffer's worth; false when the data has ended.
  bool QueueNext(ALuint buffer);

  std::shared_ptr<OpenALAudioDevice> device_;
  ALuint source_ = 0;
  ALuint filter_ = 0;
  VoiceParams applied_;
  bool paused_ = false;

  std::unique_ptr<AudioDecoder> stream_;
  std::array<ALuint, kStreamBuffers> streamBuffers_{};
  std::deque<int64_t> queuedStarts_;  // first clip frame of each queued buffer
  int64_t nextFrame_ = 0;            // next frame the decoder reads
  bool streamPlaying_ = false;
  bool streamEnded_ = false;
  std::vector<int16_t> scratch_;
};

}  // namespace engine

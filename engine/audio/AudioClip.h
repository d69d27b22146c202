#pragma once
// A sound: decoded 16-bit PCM held in memory, or (for music loaded from a device path) the
// encoded file kept in memory and decoded while it plays. A clip that could not be read
// is empty and Failed; it plays as silence of length 0, never crashes.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Asset.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  enum class LoadState { Loading, Loaded, Failed };

  const char* AssetKind() const override { return "AudioClip"; }

  // A clip from samples made in code (interleaved, `channels` 1 or 2).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                int sampleRate);
  // Decodes a file, chosen by extension (.wav, .ogg, .mp3), at once. Failure is logged and
  // gives a Failed, empty clip.
  static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path);
  // The same for a file's bytes already in memory (a bundle entry); `path` names it in
  // messages and gives the clip its name.
  static std::shared_ptr<AudioClip> FromEncoded(const std::string& path, AudioBytes bytes, AudioFileType type);
  // Reads and checks an absolute device path ("file://" prefix allowed) on a worker thread;
  // the clip is Loading until then and afterwards streams while it plays.
  static std::shared_ptr<AudioClip> LoadFromPathAsync(const std::string& path);

  AudioClip() = default;
  ~AudioClip() override;

  LoadState State() const { return state_.load(std::memory_order_acquire); }
  bool IsDone() const { return State() != LoadState::Loading; }
  // Why loading failed; empty otherwise.
  const std::string& Error() const;

  // The properties below read as an empty clip until the load is done.
  int Channels() const { return Ready() ? channels_ : 0; }
  int SampleRate() const { return Ready() ? sampleRate_ : 0; }
  int64_t Frames() const { return Ready() ? frames_ : 0; }
  // Seconds.
  float Length() const;
  bool IsStreamed() const { return Ready() && encoded_ != nullptr; }
  // Decoded samples, interleaved; empty for streamed and failed clips.
  const std::vector<int16_t>& Samples() const;
  // A fresh decoder positioned at the start, for one playing stream; null for other clips.
  std::unique_ptr<AudioDecoder> OpenStream() const;

 private:
  bool Ready() const { return State() == LoadState::Loaded; }
  void Fail(const std::string& path, std::string error);
  void LoadStream(const std::string& path);

  std::atomic<LoadState> state_{LoadState::Loading};
  std::string error_;
  int channels_ = 0;
  int sampleRate_ = 0;
  int64_t frames_ = 0;
  std::vector<int16_t> samples_;
  AudioBytes encoded_;
  AudioFileType type_ = AudioFileType::Unknown;
  std::jthread loader_;
};

}  // namespace engine

#pragma once
// Incremental decoding of an encoded audio file held in memory into interleaved 16-bit
// PCM. Decoders work on bytes, not paths, so files, streams and the fuzzers share one path.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioFileType { Unknown, Wav, Ogg, Mp3 };

// By extension, case-insensitive: ".wav", ".ogg", ".mp3"; anything else is Unknown.
AudioFileType AudioFileTypeFromPath(std::string_view path);

using AudioBytes = std::shared_ptr<const std::vector<uint8_t>>;

class AudioDecoder {
 public:
  static constexpr int kMaxChannels = 2;

  virtual ~AudioDecoder() = default;
  // Null, with `error` set, when the bytes are not a readable mono or stereo file of `type`.
  static std::unique_ptr<AudioDecoder> Open(AudioBytes bytes, AudioFileType type, std::string& error);

  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  // Length the file's header states, in frames, where that tells a cut-off file; 0 otherwise.
  int64_t DeclaredFrames() const { return declaredFrames_; }
  // Reads up to `frames` frames (Channels() samples each) into `out`. Returns the number
  // read; 0 at the end of the data or on a decoding error, which Error() then describes.
  virtual size_t Read(int16_t* out, size_t frames) = 0;
  // Moves the read position to `frame` (0 = start). False when the data cannot seek there.
  virtual bool Seek(int64_t frame) = 0;
  const std::string& Error() const { return error_; }
  // Once Read has returned 0: why the `frames` read are not the whole, valid file, or
  // empty when they are.
  std::string EndError(int64_t frames) const;

 protected:
  int channels_ = 0;
  int sampleRate_ = 0;
  int64_t declaredFrames_ = 0;
  std::string error_;
};

// The whole file decoded at once.
struct DecodedAudio {
  std::vector<int16_t> samples;  // interleaved
  int channels = 0;
  int sampleRate = 0;
  std::string error;  // empty on success; samples are then never empty
};

DecodedAudio DecodeAudio(AudioBytes bytes, AudioFileType type);

}  // namespace engine

/*
 * Turns encoded bytes into 16-bit PCM. Open picks a decoder by file type and refuses what playback
 * cannot handle, so callers get either a usable decoder or null and an error text. DecodeAudio
 * runs such a decoder to its end in chunks and hands out samples only when EndError finds the data
 * complete.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/Mpg123Decoder.h"
#include "engine/audio/SndfileDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxSampleRate = 384000;
// Upper bound of one decoded clip: ten minutes of 48 kHz stereo. Longer files are music
// and are streamed, never held decoded.
constexpr size_t kMaxDecodedSamples = size_t{48000} * 2 * 600;

// Only the text is lowered, so the suffix must be given in lower case. The cast to unsigned char
// is needed because tolower is undefined for negative char values.
bool EndsWith(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

}  // namespace

AudioFileType AudioFileTypeFromPath(std::string_view path) {
  if (EndsWith(path, ".wav")) return AudioFileType::Wav;
  if (EndsWith(path, ".ogg")) return AudioFileType::Ogg;
  if (EndsWith(path, ".mp3")) return AudioFileType::Mp3;
  return AudioFileType::Unknown;
}

std::unique_ptr<AudioDecoder> AudioDecoder::Open(AudioBytes bytes, AudioFileType type, std::string& error) {
  if (!bytes || bytes->empty()) {
    error = "empty file";
    return nullptr;
  }
  std::unique_ptr<AudioDecoder> decoder;
  switch (type) {
    case AudioFileType::Wav:
    case AudioFileType::Ogg:
      decoder = std::make_unique<SndfileDecoder>(std::move(bytes));
      break;
    case AudioFileType::Mp3:
      decoder = std::make_unique<Mpg123Decoder>(std::move(bytes));
      break;
    case AudioFileType::Unknown:
      error = "not an audio file type (expected .wav, .ogg or .mp3)";
      return nullptr;
  }
  // The decoder reports a failed start through its error text, so this is checked before its
  // channel count and rate are relied on.
  if (!decoder->Error().empty()) {
    error = decoder->Error();
    return nullptr;
  }
  if (decoder->Channels() < 1 || decoder->Channels() > kMaxChannels) {
    error = Str("unsupported channel count ", decoder->Channels(), " (mono or stereo only)");
    return nullptr;
  }
  if (decoder->SampleRate() < 1 || decoder->SampleRate() > kMaxSampleRate) {
    error = Str("unsupported sample rate ", decoder->SampleRate());
    return nullptr;
  }
  return decoder;
}

// A decoder's own error takes precedence, then an empty result, then a shortfall: 900 frames read
// of 1000 declared is truncated. A declared length of 0 never counts as a shortfall.
std::string AudioDecoder::EndError(int64_t frames) const {
  if (!error_.empty()) return error_;
  if (frames == 0) return "no audio data";
  if (declaredFrames_ > frames) return Str("truncated: ", frames, " of ", declaredFrames_, " frames present");
  return {};
}

DecodedAudio DecodeAudio(AudioBytes bytes, AudioFileType type) {
  DecodedAudio result;
  auto decoder = AudioDecoder::Open(std::move(bytes), type, result.error);
  if (!decoder) return result;
  const auto channels = static_cast<size_t>(decoder->Channels());
  constexpr size_t kChunkFrames = 4096;
  std::vector<int16_t> samples;
  while (true) {
    const size_t before = samples.size();
    // Checked before the buffer grows, which bounds memory at 57.6 million samples, about 115 MB,
    // whatever the file claims.
    if (before + kChunkFrames * channels > kMaxDecodedSamples) {
      result.error = "too long to decode at once";
      return result;
    }
    samples.resize(before + kChunkFrames * channels);
    const size_t read = decoder->Read(samples.data() + before, kChunkFrames);
    // Drops the unused tail of the chunk: a stereo read of 1000 frames grows the buffer by 8192
    // samples, then keeps 2000.
    samples.resize(before + read * channels);
    if (read == 0) break;
  }
  // Read returns 0 both at the end and on an error, so only this check tells a whole file from a
  // broken one.
  result.error = decoder->EndError(static_cast<int64_t>(samples.size() / channels));
  if (!result.error.empty()) return result;
  result.samples = std::move(samples);
  result.channels = decoder->Channels();
  result.sampleRate = decoder->SampleRate();
  return result;
}

}  // namespace engine

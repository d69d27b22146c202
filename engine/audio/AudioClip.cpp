/*
 * Makes clips in two forms: decoded in full on the calling thread, or streamed, where a worker
 * checks the file and keeps its encoded bytes for OpenStream. Loading ends with a release store to
 * state_ after the other fields are written, so another thread may read those only once it has
 * seen the state Loaded. A failed load gives a clip in the Failed state with its error, not a null
 * pointer.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

const std::vector<int16_t> kNoSamples;

// Largest file read into memory: far above any song, far below what would exhaust a phone.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} << 20;

std::string WithoutFileScheme(const std::string& path) {
  constexpr std::string_view kScheme = "file://";
  return path.starts_with(kScheme) ? path.substr(kScheme.size()) : path;
}

// The file's bytes, or null with `error` set.
AudioBytes ReadFile(const std::string& path, std::string& error) {
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) {
    error = "no such file";
    return nullptr;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  // On an error file_size returns the largest uintmax_t, so the message is chosen by `code` first.
  // The limit is checked before memory is taken; a file of exactly 268435456 bytes still passes.
  if (code || size > kMaxFileBytes) {
    error = code ? code.message() : "file too large";
    return nullptr;
  }
  auto bytes = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(size));
  std::ifstream in(path, std::ios::binary);
  // A file that shrank since its size was taken reads short and fails here.
  if (!in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()))) {
    error = "cannot read the file";
    return nullptr;
  }
  return bytes;
}

}  // namespace

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                  int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  if (channels < 1 || channels > AudioDecoder::kMaxChannels || sampleRate <= 0 || samples.empty()) {
    clip->Fail(clip->Name(), "invalid samples");
    return clip;
  }
  clip->channels_ = channels;
  clip->sampleRate_ = sampleRate;
  clip->frames_ = static_cast<int64_t>(samples.size()) / channels;
  // Drops a trailing partial frame: 7 samples in 2 channels are 3 frames, so 6 samples stay.
  samples.resize(static_cast<size_t>(clip->frames_) * static_cast<size_t>(channels));
  clip->samples_ = std::move(samples);
  clip->state_.store(LoadState::Loaded, std::memory_order_release);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path) {
  const AudioFileType type = AudioFileTypeFromPath(path);
  std::string error;
  AudioBytes bytes;
  // A file of unknown type is not read at all; FromEncoded then reports the type before it touches
  // the null bytes.
  if (type != AudioFileType::Unknown) bytes = ReadFile(path, error);
  if (type != AudioFileType::Unknown && !bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::filesystem::path(path).stem().string());
    clip->Fail(path, error);
    return clip;
  }
  return FromEncoded(path, std::move(bytes), type);
}

std::shared_ptr<AudioClip> AudioClip::FromEncoded(const std::string& path, AudioBytes bytes, AudioFileType type) {
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::filesystem::path(path).stem().string());
  if (type == AudioFileType::Unknown) {
    clip->Fail(path, "not an audio file type (expected .wav, .ogg or .mp3)");
    return clip;
  }
  DecodedAudio decoded = DecodeAudio(std::move(bytes), type);
  if (!decoded.error.empty()) {
    clip->Fail(path, decoded.error);
    return clip;
  }
  clip->channels_ = decoded.channels;
  clip->sampleRate_ = decoded.sampleRate;
  clip->frames_ = static_cast<int64_t>(decoded.samples.size()) / decoded.channels;
  clip->samples_ = std::move(decoded.samples);
  clip->state_.store(LoadState::Loaded, std::memory_order_release);
  return clip;
}

// The name is set before the worker starts, so the two threads do not race on it. The worker gets
// a raw pointer: a shared one could drop the last reference on the worker thread, which would then
// try to join itself.
std::shared_ptr<AudioClip> AudioClip::LoadFromPathAsync(const std::string& path) {
  auto clip = std::make_shared<AudioClip>();
  const std::string filePath = WithoutFileScheme(path);
  clip->SetName(std::filesystem::path(filePath).stem().string());
  // The clip joins the worker when it is destroyed, so the worker may use it freely.
  clip->loader_ = std::jthread([raw = clip.get(), filePath] { raw->LoadStream(filePath); });
  return clip;
}

void AudioClip::LoadStream(const std::string& path) {
  const AudioFileType type = AudioFileTypeFromPath(path);
  if (type == AudioFileType::Unknown) return Fail(path, "not an audio file type (expected .wav, .ogg or .mp3)");
  std::string error;
  AudioBytes bytes = ReadFile(path, error);
  if (!bytes) return Fail(path, error);
  // One full pass checks the data and measures its exact length before it is played.
  auto decoder = AudioDecoder::Open(bytes, type, error);
  if (!decoder) return Fail(path, error);
  // Room for 4096 frames, which in stereo is 8192 samples. The decoded audio is overwritten on
  // each read; only the frame count is kept.
  std::vector<int16_t> scratch(size_t{4096} * static_cast<size_t>(decoder->Channels()));
  int64_t frames = 0;
  while (const size_t read = decoder->Read(scratch.data(), 4096)) frames += static_cast<int64_t>(read);
  if (std::string endError = decoder->EndError(frames); !endError.empty()) return Fail(path, std::move(endError));
  channels_ = decoder->Channels();
  sampleRate_ = decoder->SampleRate();
  frames_ = frames;
  encoded_ = std::move(bytes);
  type_ = type;
  state_.store(LoadState::Loaded, std::memory_order_release);
}

void AudioClip::Fail(const std::string& path, std::string error) {
  Log::Error(Str("AudioClip: cannot load '", path, "': ", error));
  // The text is written before the state, because Error() reads error_ as soon as it sees Failed.
  error_ = std::move(error);
  state_.store(LoadState::Failed, std::memory_order_release);
}

const std::string& AudioClip::Error() const {
  static const std::string kNone;
  return State() == LoadState::Failed ? error_ : kNone;
}

float AudioClip::Length() const {
  // Divides in double: float holds every whole number only up to 16777216, about 380 seconds of
  // frames at 44100 Hz.
  return Ready() ? static_cast<float>(static_cast<double>(frames_) / sampleRate_) : 0.f;
}

const std::vector<int16_t>& AudioClip::Samples() const { return Ready() ? samples_ : kNoSamples; }

// Each call opens a decoder of its own over the same encoded bytes, so several players can read at
// different places. Null when the clip is not streamed.
std::unique_ptr<AudioDecoder> AudioClip::OpenStream() const {
  if (!IsStreamed()) return nullptr;
  std::string error;
  return AudioDecoder::Open(encoded_, type_, error);
}

}  // namespace engine

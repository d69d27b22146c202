/*
 * Declares a decoder that holds one libsndfile handle over bytes in memory, with static functions
 * shaped as the library's virtual I/O callbacks.
 */
#pragma once
// WAV and OGG Vorbis (and the other containers libsndfile reads) from memory.
#include <sndfile.h>

#include "engine/audio/AudioDecoder.h"

namespace engine {

class SndfileDecoder final : public AudioDecoder {
 public:
  explicit SndfileDecoder(AudioBytes bytes);
  ~SndfileDecoder() override;
  // Copying is deleted because a member-wise copy would leave two decoders holding the same
  // `file_`.
  SndfileDecoder(const SndfileDecoder&) = delete;
  SndfileDecoder& operator=(const SndfileDecoder&) = delete;

  size_t Read(int16_t* out, size_t frames) override;
  bool Seek(int64_t frame) override;

 private:
  // The callbacks are static, so the decoder comes back through the user-data pointer `self`.
  static sf_count_t Length(void* self);
  static sf_count_t SeekBytes(sf_count_t offset, int whence, void* self);
  static sf_count_t ReadBytes(void* into, sf_count_t count, void* self);
  static sf_count_t WriteBytes(const void* from, sf_count_t count, void* self);
  static sf_count_t Tell(void* self);

  AudioBytes bytes_;
  sf_count_t position_ = 0;
  SNDFILE* file_ = nullptr;
};

}  // namespace engine

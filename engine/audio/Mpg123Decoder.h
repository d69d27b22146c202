/*
 * Declares an MP3 decoder that owns its libmpg123 handle and shares the byte position between its
 * read and seek callbacks.
 */
#pragma once
// MPEG audio (MP3) from memory.
#include <mpg123.h>
#include <sys/types.h>

#include "engine/audio/AudioDecoder.h"

namespace engine {

class Mpg123Decoder final : public AudioDecoder {
 public:
  explicit Mpg123Decoder(AudioBytes bytes);
  ~Mpg123Decoder() override;
  // Not copyable: the open stream holds this object's address, and a copy would delete the handle
  // twice.
  Mpg123Decoder(const Mpg123Decoder&) = delete;
  Mpg123Decoder& operator=(const Mpg123Decoder&) = delete;

  size_t Read(int16_t* out, size_t frames) override;
  bool Seek(int64_t frame) override;

 private:
  static ssize_t ReadBytes(void* self, void* into, size_t count);
  static off_t SeekBytes(void* self, off_t offset, int whence);
  void Fail(const char* what, int code);

  AudioBytes bytes_;
  off_t position_ = 0;
  mpg123_handle* handle_ = nullptr;
};

}  // namespace engine

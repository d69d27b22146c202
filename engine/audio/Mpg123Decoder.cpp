/*
 * Decodes an MP3 held in memory to interleaved 16-bit samples through libmpg123. The constructor
 * opens the stream and fixes its rate and channel count; Read then pulls whole frames and Seek
 * moves by frame. The library fetches its input through two static callbacks that share one byte
 * position in the decoder. A failure leaves a message in error_, after which Read delivers
 * nothing.
 */
#include "engine/audio/Mpg123Decoder.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Not needed by recent libmpg123 but required by the versions that predate 1.27.
void InitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

Mpg123Decoder::Mpg123Decoder(AudioBytes bytes) : bytes_(std::move(bytes)) {
  InitOnce();
  int code = MPG123_OK;
  handle_ = mpg123_new(nullptr, &code);
  if (handle_ == nullptr) {
    error_ = Str("cannot create an MP3 decoder: ", mpg123_plain_strerror(code));
    return;
  }
  mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  // 16-bit output at the stream's own rate and channel count.
  mpg123_format_none(handle_);
  // The accepted set was just emptied, so each supported rate is put back with 16-bit as its one
  // encoding. Read relies on this when it sizes a sample as int16_t.
  const long* rates = nullptr;
  size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (size_t i = 0; i < rateCount; ++i) mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

  code = mpg123_replace_reader_handle(handle_, &ReadBytes, &SeekBytes, nullptr);
  // Hands this object to the callbacks as their handle, so its address must not change while the
  // stream is open.
  if (code == MPG123_OK) code = mpg123_open_handle(handle_, this);
  if (code != MPG123_OK) {
    Fail("cannot open MP3 data", code);
    return;
  }
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  code = mpg123_getformat(handle_, &rate, &channels, &encoding);
  if (code != MPG123_OK) {
    Fail("not an MP3 stream", code);
    return;
  }
  channels_ = channels;
  sampleRate_ = static_cast<int>(rate);
}

Mpg123Decoder::~Mpg123Decoder() {
  if (handle_ == nullptr) return;
  mpg123_close(handle_);
  mpg123_delete(handle_);
}

void Mpg123Decoder::Fail(const char* what, int code) {
  // MPG123_ERR is a generic code whose detail is kept in the handle; other codes describe
  // themselves.
  const char* detail = code == MPG123_ERR ? mpg123_strerror(handle_) : mpg123_plain_strerror(code);
  error_ = Str(what, ": ", detail);
}

size_t Mpg123Decoder::Read(int16_t* out, size_t frames) {
  if (handle_ == nullptr || !error_.empty()) return 0;
  const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(channels_);
  auto* into = reinterpret_cast<unsigned char*>(out);
  size_t filled = 0;
  // mpg123 counts bytes, not frames: 1000 stereo frames are 1000 * 2 * 2 = 4000 bytes.
  const size_t wanted = frames * frameBytes;
  while (filled < wanted) {
    size_t done = 0;
    const int code = mpg123_read(handle_, into + filled, wanted - filled, &done);
    // Added before the code is examined, because a call that doesn't return MPG123_OK may still
    // have delivered bytes.
    filled += done;
    if (code == MPG123_OK) continue;
    if (code == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0;
      int encoding = 0;
      mpg123_getformat(handle_, &rate, &channels, &encoding);
      // A notice that repeats the known format is passed over. A real change would invalidate
      // frameBytes and the published rate, so decoding ends with the frames gathered so far.
      if (channels != channels_ || rate != sampleRate_) {
        error_ = "MP3 stream changes its format midway";
        break;
      }
      continue;
    }
    if (code != MPG123_DONE) Fail("MP3 decoding failed", code);
    break;
  }
  return filled / frameBytes;
}

bool Mpg123Decoder::Seek(int64_t frame) {
  if (handle_ == nullptr) return false;
  return mpg123_seek(handle_, static_cast<off_t>(frame), SEEK_SET) == static_cast<off_t>(frame);
}

ssize_t Mpg123Decoder::ReadBytes(void* self, void* into, size_t count) {
  auto& decoder = *static_cast<Mpg123Decoder*>(self);
  const auto size = static_cast<off_t>(decoder.bytes_->size());
  const auto available = static_cast<size_t>(std::max<off_t>(size - decoder.position_, 0));
  const size_t n = std::min(count, available);
  if (n > 0) std::memcpy(into, decoder.bytes_->data() + decoder.position_, n);
  decoder.position_ += static_cast<off_t>(n);
  // A count of 0 tells mpg123 that the data has ended.
  return static_cast<ssize_t>(n);
}

off_t Mpg123Decoder::SeekBytes(void* self, off_t offset, int whence) {
  auto& decoder = *static_cast<Mpg123Decoder*>(self);
  const auto size = static_cast<off_t>(decoder.bytes_->size());
  off_t base = 0;
  if (whence == SEEK_CUR) base = decoder.position_;
  if (whence == SEEK_END) base = size;
  const off_t target = base + offset;
  if (target < 0 || target > size) return -1;
  decoder.position_ = target;
  return target;
}

}  // namespace engine

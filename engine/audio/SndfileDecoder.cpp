/*
 * Decodes the formats libsndfile knows from bytes in memory to 16-bit frames. The constructor
 * opens the data through a table of callbacks that treat the byte vector as a file, with position_
 * as its cursor. For uncompressed WAV it also works out the length the header claims, which may
 * exceed what is really there. Read and Seek then work in frames, and a stored error makes Read
 * return 0.
 */
#include "engine/audio/SndfileDecoder.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Built byte by byte, so the result doesn't depend on the machine's byte order or on alignment.
uint32_t ReadLittle32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Size the WAV's data chunk claims, walking the RIFF chunks; 0 when not stated (streamed
// writers leave 0 or all ones) or not found.
uint64_t WavDeclaredDataBytes(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return 0;
  }
  size_t at = 12;
  // A chunk begins with a four-byte id and a four-byte size, so fewer than 8 remaining bytes can't
  // hold one.
  while (at + 8 <= bytes.size()) {
    const uint32_t size = ReadLittle32(bytes.data() + at + 4);
    if (std::memcmp(bytes.data() + at, "data", 4) == 0) return size == 0xffffffffu ? 0 : size;
    at += 8 + size + (size & 1u);
  }
  return 0;
}

// Bytes per sample of the uncompressed encodings, 0 for the others.
int PcmSampleBytes(int format) {
  // The mask leaves just the sample encoding, without the container type and byte order.
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8: return 1;
    case SF_FORMAT_PCM_16: return 2;
    case SF_FORMAT_PCM_24: return 3;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT: return 4;
    case SF_FORMAT_DOUBLE: return 8;
    default: return 0;
  }
}

}  // namespace

SndfileDecoder::SndfileDecoder(AudioBytes bytes) : bytes_(std::move(bytes)) {
  SF_VIRTUAL_IO io{&Length, &SeekBytes, &ReadBytes, &WriteBytes, &Tell};
  SF_INFO info{};
  file_ = sf_open_virtual(&io, SFM_READ, &info, this);
  if (file_ == nullptr) {
    // There is no handle to ask after a failed open, so the library's global error is read.
    error_ = sf_strerror(nullptr);
    return;
  }
  channels_ = info.channels;
  sampleRate_ = info.samplerate;
  // libsndfile reads a cut-off WAV as a shorter one; its header still tells the length.
  const int sampleBytes = PcmSampleBytes(info.format);
  // Bytes convert to frames only when samples have a fixed size. A 16-bit stereo chunk of 176400
  // bytes declares 176400 / (2 * 2) = 44100 frames.
  if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && sampleBytes > 0 && info.channels > 0) {
    declaredFrames_ = static_cast<int64_t>(WavDeclaredDataBytes(*bytes_) / (static_cast<uint64_t>(sampleBytes) *
                                                                          static_cast<uint64_t>(info.channels)));
  }
  // Scale float files to the 16-bit range instead of wrapping.
  sf_command(file_, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
}

SndfileDecoder::~SndfileDecoder() {
  if (file_ != nullptr) sf_close(file_);
}

size_t SndfileDecoder::Read(int16_t* out, size_t frames) {
  if (file_ == nullptr || !error_.empty()) return 0;
  const sf_count_t read = sf_readf_short(file_, out, static_cast<sf_count_t>(frames));
  if (read <= 0) {
    // A plain end of data leaves error_ empty, which tells it apart from a failed read.
    if (sf_error(file_) != SF_ERR_NO_ERROR) error_ = sf_strerror(file_);
    return 0;
  }
  return static_cast<size_t>(read);
}

bool SndfileDecoder::Seek(int64_t frame) {
  if (file_ == nullptr) return false;
  return sf_seek(file_, frame, SEEK_SET) == frame;
}

sf_count_t SndfileDecoder::Length(void* self) {
  return static_cast<sf_count_t>(static_cast<SndfileDecoder*>(self)->bytes_->size());
}

sf_count_t SndfileDecoder::SeekBytes(sf_count_t offset, int whence, void* self) {
  auto& decoder = *static_cast<SndfileDecoder*>(self);
  const auto size = static_cast<sf_count_t>(decoder.bytes_->size());
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = decoder.position_;
  if (whence == SEEK_END) base = size;
  const sf_count_t target = base + offset;
  if (target < 0) return -1;
  // A target past the end stops at the end, and the position really reached is returned; one
  // before the start is refused and leaves the cursor alone.
  decoder.position_ = std::min(target, size);
  return decoder.position_;
}

sf_count_t SndfileDecoder::ReadBytes(void* into, sf_count_t count, void* self) {
  auto& decoder = *static_cast<SndfileDecoder*>(self);
  const auto size = static_cast<sf_count_t>(decoder.bytes_->size());
  // Limits the copy to what is left: with 100 bytes, position 90 and a count of 64, 10 bytes are
  // copied. A negative count copies none.
  const sf_count_t available = std::clamp<sf_count_t>(size - decoder.position_, 0, std::max<sf_count_t>(count, 0));
  if (available > 0) std::memcpy(into, decoder.bytes_->data() + decoder.position_, static_cast<size_t>(available));
  decoder.position_ += available;
  return available;
}

// Fills the table's write entry; the file is opened for reading.
sf_count_t SndfileDecoder::WriteBytes(const void*, sf_count_t, void*) { return 0; }

sf_count_t SndfileDecoder::Tell(void* self) { return static_cast<SndfileDecoder*>(self)->position_; }

}  // namespace engine

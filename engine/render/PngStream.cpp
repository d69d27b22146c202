/*
 * Walks a PNG's chunks and inflates the image data into a scratch buffer that is overwritten each
 * round, so just the byte count is kept. MostInflatedBytes gives a ceiling for a picture's size,
 * in a form that fits the limit InflatesWithin takes.
 */
#include "engine/render/PngStream.h"

#include <zlib.h>

#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t BigEndian(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace

uint64_t PngStream::MostInflatedBytes(uint64_t width, uint64_t height) {
  // 1 x 1 gives 9 + 7 * 2 * 9 = 135 bytes.
  constexpr uint64_t kBytesPerPixel = 8, kInterlacePasses = 7;
  return (width * kBytesPerPixel + 1) * height + kInterlacePasses * (height + 1) * (kBytesPerPixel + 1);
}

bool PngStream::InflatesWithin(std::span<const uint8_t> png, uint64_t limit) {
  if (png.size() < sizeof kSignature || std::memcmp(png.data(), kSignature, sizeof kSignature) != 0) return true;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return true;
  std::array<uint8_t, 1 << 16> scratch;
  uint64_t inflated = 0;
  bool within = true, ended = false;
  size_t at = sizeof kSignature;
  while (within && !ended && at + 12 <= png.size()) {
    const uint32_t length = BigEndian(&png[at]);
    const uint8_t* type = &png[at + 4];
    // The loop condition leaves at least 12 bytes, so the subtraction can't wrap.
    if (length > png.size() - at - 12) break;
    if (std::memcmp(type, "IDAT", 4) == 0) {
      stream.next_in = const_cast<Bytef*>(&png[at + 8]);
      stream.avail_in = length;
      // One zlib stream runs on through consecutive IDAT chunks, so `stream` keeps its state
      // between them.
      while (stream.avail_in > 0 && within && !ended) {
        stream.next_out = scratch.data();
        stream.avail_out = static_cast<uInt>(scratch.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        inflated += scratch.size() - stream.avail_out;
        within = inflated <= limit;
        // The stream's end and an error both stop the walk.
        ended = result != Z_OK;
      }
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      break;
    }
    at += 12 + static_cast<size_t>(length);
  }
  inflateEnd(&stream);
  return within;
}

}  // namespace engine

#pragma once
// A look at a PNG's compressed pixel stream before the decoder sees it. The decoder
// inflates all of it, however much more it holds than the header's size needs: a small
// file of 1x1 pixels can inflate to gigabytes.
#include <cstdint>
#include <span>

namespace engine {

class PngStream {
 public:
  // False when the image data of `png` inflates to more than `limit` bytes; true for
  // anything else (a file that is no PNG, or a damaged one, is the decoder's to refuse).
  // Inflates at most `limit` bytes plus one buffer.
  static bool InflatesWithin(std::span<const uint8_t> png, uint64_t limit);
  // What the rows of a width x height PNG take inflated at most: 16-bit RGBA, a filter
  // byte per row and the extra rows of interlacing.
  static uint64_t MostInflatedBytes(uint64_t width, uint64_t height);
};

}  // namespace engine

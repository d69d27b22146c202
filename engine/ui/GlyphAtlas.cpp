/*
 * Packs bitmaps left to right on shelves, starting a new shelf when a row is full and doubling the
 * height when the shelves run out of room.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

GlyphAtlas::GlyphAtlas(int width, int height, int maxHeight)
    : width_(width), height_(height), maxHeight_(std::max(maxHeight, height)),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}

std::optional<GlyphAtlas::Slot> GlyphAtlas::Add(int w, int h, const uint8_t* pixels, int pitch) {
  if (w < 0 || h < 0 || w + 2 * kPadding > width_) return std::nullopt;
  if (shelfX_ + w + kPadding > width_) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = kPadding;
    shelfHeight_ = 0;
  }
  while (shelfY_ + h + kPadding > height_) {
    // Refuses before growing past maxHeight_, so the pixels already stored stay untouched.
    if (height_ * 2 > maxHeight_) return std::nullopt;
    height_ *= 2;
    // The width never changes here, so existing rows keep their offsets and earlier slots stay
    // valid.
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  }
  const Slot slot{shelfX_, shelfY_};
  for (int row = 0; row < h; ++row) {
    // Source rows are pitch bytes apart, atlas rows width_.
    std::memcpy(&pixels_[static_cast<size_t>(slot.y + row) * static_cast<size_t>(width_) +
                         static_cast<size_t>(slot.x)],
                pixels + static_cast<ptrdiff_t>(row) * pitch, static_cast<size_t>(w));
  }
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h);
  ++version_;
  return slot;
}

}  // namespace engine

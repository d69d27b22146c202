#pragma once
// One-channel coverage bitmap that glyphs are packed into, row by row
// ("shelves"). The renderer re-uploads it when `Version` changes.
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int width = 512, int height = 512, int maxHeight = 4096);

  struct Slot {
    int x = 0;
    int y = 0;
  };
  // Copies a w×h coverage bitmap (rows `pitch` bytes apart) into free space.
  // Grows the atlas downwards when full; none when it cannot grow further.
  std::optional<Slot> Add(int w, int h, const uint8_t* pixels, int pitch);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  uint64_t Version() const { return version_; }

 private:
  static constexpr int kPadding = 1;
  int width_;
  int height_;
  int maxHeight_;
  int shelfX_ = kPadding;
  int shelfY_ = kPadding;
  int shelfHeight_ = 0;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
};

}  // namespace engine

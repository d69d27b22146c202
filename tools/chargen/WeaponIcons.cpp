/*
 * Paints two kinds of sprite into RGBA buffers in memory, and passes both to one PNG writer that
 * creates the target folder first. WriteIcon fits a set of rectangles into a fixed 128 by 64
 * picture; WriteScope works out each pixel from its distance to the centre. The stb writer is
 * compiled in here with internal linkage, so another source can hold its own copy without a clash
 * at link time.
 */
#include "tools/chargen/WeaponIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace chargen {
namespace {

bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& pixels,
              std::string& error) {
  std::filesystem::create_directories(file.parent_path());
  // Four channels and a stride of width * 4 bytes: `pixels` must hold tightly packed RGBA rows,
  // the top row first.
  if (!stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace

bool WriteIcon(const std::filesystem::path& file, const std::vector<IconRect>& rects, std::string& error) {
  constexpr int kWidth = 128, kHeight = 64, kMargin = 4;
  // The bounds below start from the first rectangle, so an empty list has to be turned away before
  // that.
  if (rects.empty()) {
    error = "an icon needs a shape: " + file.string();
    return false;
  }
  float minX = rects[0].x0, minY = rects[0].y0, maxX = rects[0].x1, maxY = rects[0].y1;
  for (const IconRect& r : rects) {
    minX = std::min(minX, r.x0);
    minY = std::min(minY, r.y0);
    maxX = std::max(maxX, r.x1);
    maxY = std::max(maxY, r.y1);
  }
  // One scale for both axes, so the shape keeps its proportions, centred.
  const float scale = std::min((kWidth - 2 * kMargin) / (maxX - minX), (kHeight - 2 * kMargin) / (maxY - minY));
  // The cartridge icon is 4.8 by 1.1 units: the scale is min(120 / 4.8, 56 / 1.1) = 25, the left
  // offset (128 - 120) / 2 = 4 and the lower one (64 - 27.5) / 2 = 18.25.
  const float offsetX = (kWidth - (maxX - minX) * scale) / 2, offsetY = (kHeight - (maxY - minY) * scale) / 2;
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth * kHeight * 4), 0);
  for (const IconRect& r : rects) {
    const int x0 = static_cast<int>(offsetX + (r.x0 - minX) * scale), x1 = static_cast<int>(offsetX + (r.x1 - minX) * scale);
    const int y0 = static_cast<int>(offsetY + (r.y0 - minY) * scale), y1 = static_cast<int>(offsetY + (r.y1 - minY) * scale);
    // Both ends are inclusive, so a part thinner than a pixel still draws one row or column. The
    // clamps keep the index inside the buffer.
    for (int y = std::max(0, y0); y <= std::min(kHeight - 1, y1); ++y) {
      for (int x = std::max(0, x0); x <= std::min(kWidth - 1, x1); ++x) {
        // Rows run top down in the file; the shape's y runs up.
        uint8_t* p = &pixels[static_cast<size_t>(((kHeight - 1 - y) * kWidth + x) * 4)];
        // Pixels are overwritten, not blended, so overlapping rectangles leave no denser patch.
        p[0] = p[1] = p[2] = 255;
        p[3] = 235;
      }
    }
  }
  return WritePng(file, kWidth, kHeight, pixels, error);
}

bool WriteScope(const std::filesystem::path& file, std::string& error) {
  constexpr int kSize = 512;
  constexpr float kHalf = kSize / 2.f, kLens = kHalf * 0.94f, kRim = 6, kLine = 1.2f, kPost = 5;
  std::vector<uint8_t> pixels(static_cast<size_t>(kSize * kSize * 4), 0);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Distances are taken from pixel centres, which keeps the cross symmetric: columns 255 and
      // 256 lie at -0.5 and 0.5. With a half-width of 1.2 the thin line is two pixels wide; with 5
      // a post is ten.
      const float dx = static_cast<float>(x) + 0.5f - kHalf, dy = static_cast<float>(y) + 0.5f - kHalf;
      const float r = std::sqrt(dx * dx + dy * dy);
      // Thin lines through the middle third, posts from there out to the rim.
      const float width = r < kLens / 3 ? kLine : kPost;
      float alpha = 0;
      // The order of the tests matters: the surround wins over the rim and the rim over the cross,
      // so the posts stop where the rim begins, about 234.6 pixels from the centre.
      if (r > kLens) {
        alpha = 1;
      } else if (r > kLens - kRim) {
        alpha = 0.85f;
      } else if (std::fabs(dx) < width || std::fabs(dy) < width) {
        alpha = 0.9f;
      }
      // Just the alpha byte is written. Colour stays at the buffer's zero, so every mark is black
      // and differs only in opacity.
      pixels[static_cast<size_t>((y * kSize + x) * 4 + 3)] = static_cast<uint8_t>(alpha * 255);
    }
  }
  return WritePng(file, kSize, kSize, pixels, error);
}

}  // namespace chargen

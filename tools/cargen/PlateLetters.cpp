#include "tools/cargen/PlateLetters.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <memory>

namespace cargen {
namespace {

struct FaceDeleter {
  FT_Library library = nullptr;
  void operator()(FT_FaceRec_* face) const {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

// Drawn large, then box-filtered down, so a small picture keeps the letter's strokes even.
constexpr int kDrawSize = 256;
// Strokes thickened by this share of the drawing size, to the weight of the plate's digits.
constexpr float kEmbolden = 0.05f;

}  // namespace

const std::vector<char32_t>& PlateLetters() {
  // be, jim, dal, sin, sad, ta, ein, qaf, lam, mim, nun, vav, he, ye, te
  static const std::vector<char32_t> letters = {U'\u0628', U'\u062C', U'\u062F', U'\u0633', U'\u0635',
                                                U'\u0637', U'\u0639', U'\u0642', U'\u0644', U'\u0645',
                                                U'\u0646', U'\u0648', U'\u0647', U'\u06CC', U'\u062A'};
  return letters;
}

namespace {

// A letter rendered at the drawing size, its bitmap's rows top-down.
struct Drawn {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

bool Render(FT_Face face, char32_t letter, Drawn& drawn, std::string& error) {
  const FT_UInt index = FT_Get_Char_Index(face, letter);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
      FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(kEmbolden * kDrawSize * 64)) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    error = "the font cannot draw letter U+" + std::to_string(static_cast<unsigned>(letter));
    return false;
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  drawn.width = static_cast<int>(bitmap.width);
  drawn.height = static_cast<int>(bitmap.rows);
  if (drawn.width == 0 || drawn.height == 0) {
    error = "letter U+" + std::to_string(static_cast<unsigned>(letter)) + " has no outline";
    return false;
  }
  drawn.pixels.resize(static_cast<size_t>(drawn.width * drawn.height));
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x)
      drawn.pixels[static_cast<size_t>(y * drawn.width + x)] = bitmap.buffer[y * bitmap.pitch + x];
  return true;
}

// `drawn` scaled by `scale` and centred in a `width` x `height` picture; each picture pixel
// averages the drawn pixels under it.
std::vector<uint8_t> Fit(const Drawn& drawn, float scale, int width, int height) {
  const float left = (static_cast<float>(width) - static_cast<float>(drawn.width) * scale) * 0.5f;
  const float top = (static_cast<float>(height) - static_cast<float>(drawn.height) * scale) * 0.5f;
  std::vector<uint8_t> coverage(static_cast<size_t>(width * height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float x0 = (static_cast<float>(x) - left) / scale, x1 = (static_cast<float>(x + 1) - left) / scale;
      const float y0 = (static_cast<float>(y) - top) / scale, y1 = (static_cast<float>(y + 1) - top) / scale;
      const int ux0 = static_cast<int>(std::floor(x0)), ux1 = static_cast<int>(std::ceil(x1));
      const int uy0 = static_cast<int>(std::floor(y0)), uy1 = static_cast<int>(std::ceil(y1));
      // Drawn pixels under the picture pixel but outside the bitmap count as empty.
      const int under = std::max(1, (ux1 - ux0) * (uy1 - uy0));
      int sum = 0;
      for (int sy = std::max(0, uy0); sy < std::min(drawn.height, uy1); ++sy)
        for (int sx = std::max(0, ux0); sx < std::min(drawn.width, ux1); ++sx)
          sum += drawn.pixels[static_cast<size_t>(sy * drawn.width + sx)];
      coverage[static_cast<size_t>(y * width + x)] = static_cast<uint8_t>(std::min(255, sum / under));
    }
  return coverage;
}

}  // namespace

bool DrawPlateLetters(const std::filesystem::path& fontFile, int width, int height, int margin,
                      std::vector<std::vector<uint8_t>>& coverages, std::string& error) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    error = "FreeType could not start";
    return false;
  }
  FT_Face rawFace = nullptr;
  if (FT_New_Face(library, fontFile.string().c_str(), 0, &rawFace) != 0) {
    FT_Done_FreeType(library);
    error = "cannot open the font " + fontFile.string();
    return false;
  }
  const std::unique_ptr<FT_FaceRec_, FaceDeleter> face(rawFace, FaceDeleter{library});
  if (FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE) != 0 || FT_Set_Pixel_Sizes(face.get(), 0, kDrawSize) != 0) {
    error = "the font " + fontFile.string() + " has no Unicode letters to draw";
    return false;
  }
  std::vector<Drawn> drawn(PlateLetters().size());
  for (size_t i = 0; i < drawn.size(); ++i)
    if (!Render(face.get(), PlateLetters()[i], drawn[i], error)) {
      error += " (" + fontFile.string() + ")";
      return false;
    }
  // The scale at which the largest letter just fits, so every letter keeps its size against the others.
  const float boxW = static_cast<float>(width - 2 * margin), boxH = static_cast<float>(height - 2 * margin);
  float scale = boxW / static_cast<float>(drawn.front().width);
  for (const Drawn& d : drawn)
    scale = std::min({scale, boxW / static_cast<float>(d.width), boxH / static_cast<float>(d.height)});
  coverages.clear();
  for (const Drawn& d : drawn) coverages.push_back(Fit(d, scale, width, height));
  return true;
}

}  // namespace cargen

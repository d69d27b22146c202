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

bool DrawPlateLetter(const std::filesystem::path& fontFile, char32_t letter, int width, int height, int margin,
                     std::vector<uint8_t>& coverage, std::string& error) {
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
  FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE);
  const FT_UInt index = FT_Get_Char_Index(face.get(), letter);
  if (index == 0 || FT_Set_Pixel_Sizes(face.get(), 0, kDrawSize) != 0 ||
      FT_Load_Glyph(face.get(), index, FT_LOAD_NO_BITMAP) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
      FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(kEmbolden * kDrawSize * 64)) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    error = "the font " + fontFile.string() + " cannot draw letter U+" + std::to_string(static_cast<unsigned>(letter));
    return false;
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const int bw = static_cast<int>(bitmap.width), bh = static_cast<int>(bitmap.rows);
  if (bw == 0 || bh == 0) {
    error = "letter U+" + std::to_string(static_cast<unsigned>(letter)) + " has no outline";
    return false;
  }
  const float boxW = static_cast<float>(width - 2 * margin), boxH = static_cast<float>(height - 2 * margin);
  const float scale = std::min(boxW / static_cast<float>(bw), boxH / static_cast<float>(bh));
  const float left = (static_cast<float>(width) - static_cast<float>(bw) * scale) * 0.5f;
  const float top = (static_cast<float>(height) - static_cast<float>(bh) * scale) * 0.5f;
  coverage.assign(static_cast<size_t>(width * height), 0);
  // Each picture pixel averages the drawn pixels under it.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float x0 = (static_cast<float>(x) - left) / scale, x1 = (static_cast<float>(x + 1) - left) / scale;
      const float y0 = (static_cast<float>(y) - top) / scale, y1 = (static_cast<float>(y + 1) - top) / scale;
      const int ux0 = static_cast<int>(std::floor(x0)), ux1 = static_cast<int>(std::ceil(x1));
      const int uy0 = static_cast<int>(std::floor(y0)), uy1 = static_cast<int>(std::ceil(y1));
      // Drawn pixels under the picture pixel but outside the bitmap count as empty.
      const int under = std::max(1, (ux1 - ux0) * (uy1 - uy0));
      int sum = 0;
      for (int sy = std::max(0, uy0); sy < std::min(bh, uy1); ++sy)
        for (int sx = std::max(0, ux0); sx < std::min(bw, ux1); ++sx) sum += bitmap.buffer[sy * bitmap.pitch + sx];
      coverage[static_cast<size_t>(y * width + x)] = static_cast<uint8_t>(std::min(255, sum / under));
    }
  return true;
}

}  // namespace cargen

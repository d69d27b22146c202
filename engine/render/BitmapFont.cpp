/*
 * Bakes code points 32 to 255 of a font into one 512 by 512 texture and keeps a quad and texture
 * rectangle for each. Load fills glyphs_ in code point order, which Find relies on for its index.
 */
#include "engine/render/BitmapFont.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<BitmapFont> BitmapFont::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened reads as empty and ends here too.
  if (ttf.empty() || stbtt_GetFontOffsetForIndex(ttf.data(), 0) < 0) {
    Log::Error(Str("BitmapFont: cannot read '", path, "'"));
    return nullptr;
  }
  constexpr int kSize = 512;
  std::vector<unsigned char> coverage(kSize * kSize);
  std::vector<stbtt_bakedchar> baked(kCount);
  if (stbtt_BakeFontBitmap(ttf.data(), 0, kPixelHeight, coverage.data(), kSize, kSize, static_cast<int>(kFirst),
                           static_cast<int>(kCount), baked.data()) == 0) {
    Log::Error(Str("BitmapFont: '", path, "' has no glyphs"));
    return nullptr;
  }
  auto font = std::make_unique<BitmapFont>();
  // The baked bitmap runs top-down; textures run bottom-up.
  std::vector<uint8_t> rgba(static_cast<size_t>(kSize) * kSize * 4, 255);
  // Coverage goes into alpha alone and the colour stays white. Baked row 0 lands in row 511.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      rgba[(static_cast<size_t>(kSize - 1 - y) * kSize + x) * 4 + 3] = coverage[static_cast<size_t>(y) * kSize + x];
  font->atlas_ = std::make_shared<Texture>(kSize, kSize);
  font->atlas_->SetName(path);
  font->atlas_->SetPixelData(std::move(rgba));
  font->atlas_->wrapMode = WrapMode::Clamp;
  for (const stbtt_bakedchar& b : baked) {
    Glyph g;
    // stb measures y downwards from the baseline, hence the signs: yoff -30 with y0 10 and y1 40
    // gives min.y 0 and max.y 30.
    g.min = {b.xoff, -(b.yoff + static_cast<float>(b.y1 - b.y0))};
    g.max = {b.xoff + static_cast<float>(b.x1 - b.x0), -b.yoff};
    g.uvMin = {b.x0 / static_cast<float>(kSize), 1.f - b.y1 / static_cast<float>(kSize)};
    g.uvMax = {b.x1 / static_cast<float>(kSize), 1.f - b.y0 / static_cast<float>(kSize)};
    g.advance = b.xadvance;
    font->glyphs_.push_back(g);
  }
  font->material_ = std::make_shared<Material>("Text/Unlit");
  font->material_->SetMainTexture(font->atlas_);
  return font;
}

BitmapFont* BitmapFont::Default() {
  // A failed load is kept as well, so a missing font is not tried again.
  static const std::unique_ptr<BitmapFont> font = Load("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
  return font.get();
}

const BitmapFont::Glyph* BitmapFont::Find(uint32_t codePoint) const {
  // 'A', code point 65, is glyph 33.
  if (codePoint < kFirst || codePoint >= kFirst + kCount) return nullptr;
  return &glyphs_[codePoint - kFirst];
}

}  // namespace engine

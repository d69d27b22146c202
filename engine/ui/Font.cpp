/*
 * Rasterises characters through FreeType and keeps the results for reuse. GlyphFor looks in its
 * cache first; on a miss it picks a face with Locate, sets that face's size, renders, and copies
 * the bitmap into the atlas. Metrics come from the first face alone. Faces hold one current size
 * each, so SetSize has to run before a glyph is loaded or metrics are read.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

// A FreeType face with the size last set on it. Zero means none yet; requested sizes are clamped
// to at least 1, so the first SetSize takes effect.
struct Font::Face {
  FT_Face face = nullptr;
  int pixelSize = 0;
};

Font::Font(const std::vector<std::filesystem::path>& faceFiles) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    Log::Error("Font: FreeType could not start");
    return;
  }
  library_ = library;
  for (const auto& file : faceFiles) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.string().c_str(), 0, &face) != 0) {
      Log::Error(Str("Font: cannot open ", file.string()));
      continue;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    auto entry = std::make_unique<Face>();
    entry->face = face;
    faces_.push_back(std::move(entry));
  }
}

Font::~Font() {
  // Faces go before the library, since closing the library would destroy them too.
  for (auto& face : faces_) FT_Done_Face(face->face);
  if (library_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

std::filesystem::path Font::FontFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* generated = std::getenv("GAME_GENERATED"); generated != nullptr && *generated) {
    return std::filesystem::path(generated) / "fonts";
  }
  return std::filesystem::path(GAME_UI_FONT_DIR);
}

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font = [] {
    const auto folder = FontFolder();
    return std::make_shared<Font>(std::vector<std::filesystem::path>{
        folder / "NotoSans-Regular.ttf", folder / "NotoSansArabic-Regular.ttf"});
  }();
  return font;
}

Font::Located Font::Locate(char32_t character) const {
  for (size_t i = 0; i < faces_.size(); ++i) {
    if (const auto index = FT_Get_Char_Index(faces_[i]->face, character); index != 0) {
      return {i, index};
    }
  }
  // Glyph index 0 is also the answer with no faces loaded, so callers must check faces_ before
  // using face 0.
  return {0, 0};
}

bool Font::Has(char32_t character) const { return Locate(character).index != 0; }

void Font::SetSize(size_t face, int pixelSize) {
  if (faces_[face]->pixelSize == pixelSize) return;
  FT_Set_Pixel_Sizes(faces_[face]->face, 0, static_cast<FT_UInt>(pixelSize));
  faces_[face]->pixelSize = pixelSize;
}

const Glyph& Font::GlyphFor(char32_t character, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  // The size is at most 512 and fits the low 16 bits, so keys cannot collide: 'A' (65) at size 24
  // gives 65 * 65536 + 24 = 4259864.
  const uint64_t key = (static_cast<uint64_t>(character) << 16) | static_cast<uint64_t>(pixelSize);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  Glyph glyph;
  if (!faces_.empty()) {
    const Located located = Locate(character);
    SetSize(located.face, pixelSize);
    FT_Face face = faces_[located.face]->face;
    // Index 0 is the face's own "missing" box, which is what should show.
    if (FT_Load_Glyph(face, located.index, FT_LOAD_RENDER) == 0) {
      const FT_GlyphSlot slot = face->glyph;
      glyph.width = static_cast<int>(slot->bitmap.width);
      glyph.height = static_cast<int>(slot->bitmap.rows);
      glyph.bearingX = slot->bitmap_left;
      glyph.bearingY = slot->bitmap_top;
      // FreeType counts in 1/64 pixel: an advance of 832 is 13 pixels.
      glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
      if (glyph.width > 0 && glyph.height > 0) {
        if (const auto placed =
                atlas_.Add(glyph.width, glyph.height, slot->bitmap.buffer, slot->bitmap.pitch)) {
          glyph.atlasX = placed->x;
          glyph.atlasY = placed->y;
        } else {
          Log::Warning("Font: glyph atlas is full; glyph not drawn");
          // The advance is kept, so the text around the gap stays in place. The empty glyph is
          // cached below and not tried again.
          glyph.width = 0;
          glyph.height = 0;
        }
      }
    }
  }
  // References into an unordered_map survive later insertions, so the returned glyph stays valid
  // as the cache grows.
  return glyphs_.emplace(key, glyph).first->second;
}

FontMetrics Font::Metrics(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (faces_.empty()) return {};
  SetSize(0, pixelSize);
  const FT_Size_Metrics& m = faces_[0]->face->size->metrics;
  // FreeType's descender is normally negative; -320 becomes 5 pixels below the baseline.
  return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
          static_cast<float>(m.height) / 64.0f};
}

}  // namespace engine

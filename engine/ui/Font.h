#pragma once
// A font as a fallback chain of FreeType faces: each character is taken from
// the first face that has it (Latin from the Latin face, Persian presentation
// forms from the Arabic one). Glyphs are rasterised on first use per pixel
// size into one shared atlas.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/GlyphAtlas.h"

namespace engine {

struct Glyph {
  int atlasX = 0;  // top-left of the bitmap in the atlas, pixels
  int atlasY = 0;
  int width = 0;  // bitmap size, pixels
  int height = 0;
  int bearingX = 0;  // pen position to the bitmap's left edge
  int bearingY = 0;  // baseline up to the bitmap's top edge
  float advance = 0;  // pixels
};

struct FontMetrics {
  float ascender = 0;  // pixels above the baseline
  float descender = 0;  // pixels below the baseline, positive
  float lineHeight = 0;
};

class Font {
 public:
  // Faces in fallback order; files that fail to open are reported and skipped.
  explicit Font(const std::vector<std::filesystem::path>& faceFiles);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The game's UI font (Latin, then Arabic presentation forms), from the
  // fonts folder the build fills. Shared; created on first use.
  static std::shared_ptr<Font> Default();
  // Where Default() looks: $GAME_GENERATED/fonts, else the build's own folder.
  static std::filesystem::path FontFolder();

  bool Valid() const { return !faces_.empty(); }
  bool Has(char32_t character) const;
  const Glyph& GlyphFor(char32_t character, int pixelSize);
  FontMetrics Metrics(int pixelSize);
  GlyphAtlas& Atlas() { return atlas_; }

 private:
  struct Face;
  struct Located {
    size_t face = 0;
    uint32_t index = 0;
  };
  Located Locate(char32_t character) const;
  void SetSize(size_t face, int pixelSize);

  void* library_ = nullptr;
  std::vector<std::unique_ptr<Face>> faces_;
  GlyphAtlas atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace engine

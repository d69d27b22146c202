#pragma once
// Places the glyphs of a text inside a rectangle. Text is laid out exactly in
// the order it is stored (stored Persian is already in display order); lines
// break at '\n' and, when wrapping, at spaces or inside a word too long for a
// line. Coordinates are local to the rectangle's lower-left corner, y up.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Font.h"

namespace engine {

struct TextSettings {
  int fontSize = 14;  // pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // false: lines run past the right edge
  bool truncateVertically = true;  // false: lines below the rect are kept
  float lineSpacing = 1.0f;  // multiple of the font's line height
  bool operator==(const TextSettings&) const = default;
};

struct GlyphQuad {
  glm::vec2 min;  // local position, lower-left
  glm::vec2 max;
  // Atlas pixels of the lower-left and upper-right corners (bitmap rows grow
  // downwards). Kept in pixels because the atlas may grow after layout.
  glm::vec2 atlasMin;
  glm::vec2 atlasMax;
};

struct TextLayoutResult {
  std::vector<GlyphQuad> quads;
  int lineCount = 0;
  glm::vec2 size{0.0f};  // extent of the laid-out lines, pixels
};

TextLayoutResult LayoutText(std::u32string_view text, Font& font, const TextSettings& settings,
                            glm::vec2 rectSize);

}  // namespace engine

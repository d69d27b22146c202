/*
 * Breaks a text into lines and turns each visible glyph into a quad with a local position and
 * atlas pixels. LayoutText first has BreakLines record character ranges and widths, then drops the
 * lines that do not fit, measures the block that is left and walks the ranges again with a pen to
 * place the quads. Both passes use the same font and pixel size, so the measured widths match the
 * pen's steps. Column and Row turn the alignment into shares of the free space.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

struct Line {
  size_t begin = 0;
  size_t end = 0;  // one past the last character drawn
  float width = 0;
};

float Advance(Font& font, char32_t c, int size) { return font.GlyphFor(c, size).advance; }

// Splits into lines; a wrapped line drops the spaces it broke at.
std::vector<Line> BreakLines(std::u32string_view text, Font& font, int size, bool wrap,
                             float maxWidth) {
  std::vector<Line> lines;
  size_t start = 0;
  // The bound includes text.size(), so an empty text gives one empty line and a text ending in a
  // line break gives an empty last line.
  while (start <= text.size()) {
    size_t paragraphEnd = text.find(U'\n', start);
    if (paragraphEnd == std::u32string_view::npos) paragraphEnd = text.size();
    size_t lineStart = start;
    while (true) {
      Line line{lineStart, lineStart, 0};
      size_t lastSpace = std::u32string_view::npos;
      float widthAtSpace = 0;
      size_t i = lineStart;
      for (; i < paragraphEnd; ++i) {
        const float advance = Advance(font, text[i], size);
        // A space never forces a break; it may hang past the edge. Requiring i > lineStart keeps
        // at least one character on each line, so the loop moves on even when a single glyph is
        // wider than maxWidth.
        if (wrap && line.width + advance > maxWidth && i > lineStart && text[i] != U' ') break;
        if (text[i] == U' ') {
          lastSpace = i;
          widthAtSpace = line.width;
        }
        line.width += advance;
      }
      if (i >= paragraphEnd) {
        line.end = paragraphEnd;
        lines.push_back(line);
        break;
      }
      // With 10-pixel glyphs and a width of 50, "hello world" stops at the w: the line ends before
      // the space at index 5 with width 50, and the next starts at 6. A space at the very start of
      // the line does not count, since breaking there would give an empty line; the word is then
      // cut at i.
      if (lastSpace != std::u32string_view::npos && lastSpace > lineStart) {
        line.end = lastSpace;
        line.width = widthAtSpace;
        lineStart = lastSpace + 1;
      } else {
        line.end = i;
        lineStart = i;
      }
      lines.push_back(line);
      while (lineStart < paragraphEnd && text[lineStart] == U' ') ++lineStart;
    }
    start = paragraphEnd + 1;
  }
  return lines;
}

// Relies on TextAnchor counting three columns to a row, left to right: value 5 gives 5 % 3 = 2 and
// so 1.0, the right edge.
float Column(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// 0 is the top row, 0.5 the middle and 1 the bottom.
float Row(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace

TextLayoutResult LayoutText(std::u32string_view text, Font& font, const TextSettings& settings,
                            glm::vec2 rectSize) {
  TextLayoutResult result;
  if (!font.Valid()) return result;
  const int size = std::max(1, settings.fontSize);
  const FontMetrics metrics = font.Metrics(size);
  const float lineHeight = metrics.lineHeight * settings.lineSpacing;

  std::vector<Line> lines = BreakLines(text, font, size, settings.wrap, rectSize.x);
  if (settings.truncateVertically && lineHeight > 0) {
    // The half pixel absorbs rounding in the rectangle's height: at 39.6 pixels with 20-pixel
    // lines, 40.1 / 20 still keeps two lines.
    const auto fitting = static_cast<size_t>(std::max(0.0f, (rectSize.y + 0.5f) / lineHeight));
    if (lines.size() > fitting) lines.resize(fitting);
  }
  result.lineCount = static_cast<int>(lines.size());
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  result.size = {widest, blockHeight};

  // First baseline: top of the block minus the ascender.
  const float blockTop = rectSize.y - (rectSize.y - blockHeight) * Row(settings.alignment);
  result.quads.reserve(text.size());
  for (size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    // For a line wider than the rectangle the difference is negative, so centred text overhangs
    // both sides equally.
    float penX = (rectSize.x - line.width) * Column(settings.alignment);
    const float baseline = blockTop - static_cast<float>(n) * lineHeight - metrics.ascender;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Glyph& glyph = font.GlyphFor(text[i], size);
      // A glyph without a bitmap, such as a space, adds no quad but still moves the pen.
      if (glyph.width > 0 && glyph.height > 0) {
        GlyphQuad quad;
        quad.min = {penX + static_cast<float>(glyph.bearingX),
                    baseline + static_cast<float>(glyph.bearingY - glyph.height)};
        quad.max = {quad.min.x + static_cast<float>(glyph.width),
                    baseline + static_cast<float>(glyph.bearingY)};
        quad.atlasMin = {static_cast<float>(glyph.atlasX),
                         static_cast<float>(glyph.atlasY + glyph.height)};
        quad.atlasMax = {static_cast<float>(glyph.atlasX + glyph.width),
                         static_cast<float>(glyph.atlasY)};
        result.quads.push_back(quad);
      }
      penX += glyph.advance;
    }
  }
  return result;
}

}  // namespace engine

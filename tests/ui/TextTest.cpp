/*
 * Checks the path text takes from a string to placed glyphs: Persian in typing order is shaped
 * into presentation forms and put in display order, UTF-8 is converted to and from UTF-32, the
 * font supplies glyphs, and layout turns them into quads. Layout draws characters in the order
 * given, so right-to-left text has to be shaped before it gets there. Number formatting is tested
 * separately at the end.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "engine/ui/Font.h"
#include "engine/ui/ShapeForDisplay.h"
#include "engine/ui/TextFormat.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// The confirmation question as the data stores it: shaped, in display order.
const std::u32string kStoredQuestion = U"\u061F \uFEA9\uFEEE\uFEB7 \uFEDD\uFE8E\uFEE4\uFECB\uFE8D (A) \uFEE6\uFBFE\uFE8D";

TEST(ShapeForDisplayTest, JoinsAndReordersRunTimePersian) {
  // "Shall this (A) be applied?" typed in logical order, as a run-time string.
  EXPECT_EQ(ShapeForDisplay(U"\u0627\u06CC\u0646 (A) \u0627\u0639\u0645\u0627\u0644 \u0634\u0648\u062F \u061F"),
            kStoredQuestion);
}

// The expected strings are in display order, so the last letter typed comes first. The result can
// be shorter than the input, as with lam-alef, where two characters become one.
TEST(ShapeForDisplayTest, JoiningFormsFollowNeighbours) {
  struct Case {
    std::u32string logical;
    std::u32string display;
  };
  const Case cases[] = {
      {U"\u0628", U"\uFE8F"},                   // beh alone: isolated
      {U"\u0628\u0628", U"\uFE90\uFE91"},       // initial then final, shown right to left
      {U"\u0628\u0628\u0628", U"\uFE90\uFE92\uFE91"},  // medial in the middle
      {U"\u0627\u0628", U"\uFE8F\uFE8D"},       // alef does not join to the left
      {U"\u0644\u0627", U"\uFEFB"},             // lam-alef ligature, one glyph
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShapeForDisplay(c.logical), c.display) << Utf32ToUtf8(c.logical);
  }
}

TEST(ShapeForDisplayTest, KeepsLatinAndNumbersLeftToRight) {
  EXPECT_EQ(ShapeForDisplay(std::string("Speed 120 km/h")), "Speed 120 km/h");
  // Digits inside Persian stay in reading order (the number is not reversed).
  const std::u32string shaped = ShapeForDisplay(U"\u0628 120");
  // The line as a whole runs right to left, so the number typed last moves to the left end while
  // its digits keep their order.
  EXPECT_EQ(shaped, U"120 \uFE8F");
}

// The newline stays where it was and only the Persian line is reversed; reordering the whole
// string at once would mix the two lines.
TEST(ShapeForDisplayTest, ShapesEachLineOnItsOwn) {
  EXPECT_EQ(ShapeForDisplay(U"\u0628\u0628\nab"), U"\uFE90\uFE91\nab");
  EXPECT_EQ(ShapeForDisplay(U""), U"");
}

TEST(Utf8Test, RoundTripsAndReplacesMalformedBytes) {
  const std::string persian = Utf32ToUtf8(kStoredQuestion);
  EXPECT_EQ(Utf8ToUtf32(persian), kStoredQuestion);
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xFF
  // escape.
  EXPECT_EQ(Utf8ToUtf32("a\xFF" "b"), U"a\uFFFDb");
  // Two bytes of a three-byte sequence give a single replacement character, not one for each byte.
  EXPECT_EQ(Utf8ToUtf32("\xE2\x82"), U"\uFFFD");  // cut off mid-character
  EXPECT_EQ(Utf8ToUtf32("\xC0\xAF"), U"\uFFFD");  // overlong slash
}

TEST(FontTest, DefaultFontCoversLatinAndPresentationForms) {
  auto font = Font::Default();
  ASSERT_TRUE(font->Valid());
  // This also covers U+FBFE, the Persian yeh form, which lies outside the range counted below.
  for (char32_t c : kStoredQuestion) EXPECT_TRUE(font->Has(c)) << std::hex << static_cast<unsigned>(c);
  for (char32_t c = U'!'; c <= U'~'; ++c) EXPECT_TRUE(font->Has(c)) << static_cast<char>(c);
  int covered = 0;
  for (char32_t c = 0xFE80; c <= 0xFEFC; ++c) covered += font->Has(c) ? 1 : 0;
  // Both ends are included, hence the + 1: 125 code points.
  EXPECT_EQ(covered, 0xFEFC - 0xFE80 + 1);
}

// A font without a usable face can still be called: it has no characters, gives zero-width glyphs
// and lays out to no quads.
TEST(FontTest, MissingFaceFileIsReportedNotFatal) {
  Font font({"/nonexistent/font.ttf"});
  EXPECT_FALSE(font.Valid());
  EXPECT_FALSE(font.Has(U'a'));
  EXPECT_EQ(font.GlyphFor(U'a', 20).width, 0);
  EXPECT_TRUE(LayoutText(U"abc", font, {}, {100, 100}).quads.empty());
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // A reference does not keep the font alive, so the default font must outlive the fixture.
  Font& font = *Font::Default();
  // Min and Max together give the box around the glyph quads. With no quads they return their
  // starting values of 1e9 and -1e9, so check that there is text first.
  static glm::vec2 Min(const TextLayoutResult& r) {
    glm::vec2 m(1e9f);
    for (const auto& q : r.quads) m = glm::min(m, q.min);
    return m;
  }
  static glm::vec2 Max(const TextLayoutResult& r) {
    glm::vec2 m(-1e9f);
    for (const auto& q : r.quads) m = glm::max(m, q.max);
    return m;
  }
};

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInsideTheRect) {
  struct Case {
    TextAnchor anchor;
    float expectedLeftFraction;  // where the text's centre sits, 0 = left edge
    float expectedUpFraction;    // 0 = bottom
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0.0f, 1.0f},  {TextAnchor::MiddleCenter, 0.5f, 0.5f},
      {TextAnchor::LowerRight, 1.0f, 0.0f}, {TextAnchor::UpperRight, 1.0f, 1.0f},
      {TextAnchor::LowerLeft, 0.0f, 0.0f},
  };
  const glm::vec2 rect{400, 200};
  for (const Case& c : cases) {
    TextSettings settings;
    settings.fontSize = 20;
    settings.alignment = c.anchor;
    const auto result = LayoutText(U"Hello", font, settings, rect);
    ASSERT_EQ(result.lineCount, 1);
    const glm::vec2 lo = Min(result), hi = Max(result);
    EXPECT_GE(lo.x, -1.0f);
    EXPECT_LE(hi.x, rect.x + 1.0f);
    EXPECT_GE(lo.y, -1.0f);
    EXPECT_LE(hi.y, rect.y + 1.0f);
    const float centreX = (lo.x + hi.x) / 2;
    const float centreY = (lo.y + hi.y) / 2;
    const float textWidth = hi.x - lo.x;
    // The centre can move from half a text width off the left edge to half a text width off the
    // right. For text 50 wide in 400, fraction 1 gives 25 + 350 = 375.
    const float expectedX = textWidth / 2 + (rect.x - textWidth) * c.expectedLeftFraction;
    EXPECT_NEAR(centreX, expectedX, 4.0f) << static_cast<int>(c.anchor);
    const float lineHeight = font.Metrics(20).lineHeight;
    const float expectedY = lineHeight / 2 + (rect.y - lineHeight) * c.expectedUpFraction;
    // The vertical check works with the line's height while the quads cover only the letters, so
    // their centre may be off by up to half a line.
    EXPECT_NEAR(centreY, expectedY, lineHeight / 2) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
  TextSettings settings;
  settings.fontSize = 20;
  // Room for five letters but not six. Two words of three do not fit together, so each gets its
  // own line, and eleven letters without a space break as 5 + 5 + 1.
  const float width = font.GlyphFor(U'a', 20).advance * 5.5f;
  EXPECT_EQ(LayoutText(U"aaa aaa aaa", font, settings, {width, 500}).lineCount, 3);
  EXPECT_EQ(LayoutText(U"aaaaaaaaaaa", font, settings, {width, 500}).lineCount, 3);
  EXPECT_EQ(LayoutText(U"aa\naa", font, settings, {width, 500}).lineCount, 2);
  settings.wrap = false;
  EXPECT_EQ(LayoutText(U"aaa aaa aaa", font, settings, {width, 500}).lineCount, 1);
}

TEST_F(TextLayoutTest, DropsLinesThatDoNotFitUnlessOverflowIsAllowed) {
  TextSettings settings;
  settings.fontSize = 20;
  const float lineHeight = font.Metrics(20).lineHeight;
  // Two lines fit in 2.2 line heights and a third would need 3, so it is dropped whole; lineCount
  // counts only the lines kept.
  EXPECT_EQ(LayoutText(U"a\nb\nc\nd", font, settings, {200, lineHeight * 2.2f}).lineCount, 2);
  settings.truncateVertically = false;
  EXPECT_EQ(LayoutText(U"a\nb\nc\nd", font, settings, {200, lineHeight * 2.2f}).lineCount, 4);
}

// The string is already in display order, so layout must place it left to right as it stands;
// reordering it here would reverse it a second time.
TEST_F(TextLayoutTest, StoredPersianIsDrawnInStoredOrder) {
  TextSettings settings;
  settings.fontSize = 24;
  settings.wrap = false;
  const auto result = LayoutText(U"\uFEE6\uFBFE\uFE8D", font, settings, {300, 50});
  ASSERT_EQ(result.quads.size(), 3u);
  EXPECT_LT(result.quads[0].min.x, result.quads[1].min.x);
  EXPECT_LT(result.quads[1].min.x, result.quads[2].min.x);
}

// Arguments are doubles, yet a plain {0} prints 42 without a decimal point. Zero padding counts
// digits and not the sign, so -4 becomes -04. Doubled braces stand for literal ones, and a
// placeholder that cannot be filled, including an unclosed one, comes out unchanged.
TEST(TextFormatTest, FormatsPatterns) {
  struct Case {
    std::string pattern;
    std::vector<double> arguments;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"{0:00}:{1:00}", {3, 7}, "03:07"},
      {"{0:00}:{1:00}", {12, 59}, "12:59"},
      {"{0:00}", {2.5}, "02"},  // halves go to the even neighbour
      {"{0:00}", {-4}, "-04"},
      {"{0:F1}", {12.345}, "12.3"},
      {"{0}", {42}, "42"},
      {"{0:D3}", {7}, "007"},
      {"{{0}}", {1}, "{0}"},
      {"{1}", {5}, "{1}"},      // missing argument kept as written
      {"{0:Q}", {5}, "{0:Q}"},  // unknown format kept as written
      {"{0", {5}, "{0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatText(c.pattern, c.arguments), c.expected) << c.pattern;
  EXPECT_EQ(FormatFixed(3.14159, 1), "3.1");
}

}  // namespace
}  // namespace engine

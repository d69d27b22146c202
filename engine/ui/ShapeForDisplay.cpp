#include "engine/ui/ShapeForDisplay.h"

#include <fribidi.h>

#include <vector>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

std::u32string ShapeParagraph(std::u32string_view paragraph) {
  const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
  if (length == 0) return {};
  std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  std::vector<FriBidiArabicProp> joining(chars.size());

  fribidi_get_bidi_types(chars.data(), length, types.data());
  fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_WRTL;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                          levels.data()) == 0) {
    return std::u32string(paragraph);
  }
  fribidi_get_joining_types(chars.data(), length, joining.data());
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(),
                chars.data());
  if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction, levels.data(),
                           chars.data(), nullptr) == 0) {
    return std::u32string(paragraph);
  }
  // Ligature shaping leaves a zero-width placeholder behind the joined letter.
  std::u32string out;
  out.reserve(chars.size());
  for (FriBidiChar c : chars) {
    if (c != 0xFEFF) out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

}  // namespace

std::u32string ShapeForDisplay(std::u32string_view logical) {
  std::u32string out;
  out.reserve(logical.size());
  size_t start = 0;
  while (true) {
    const size_t end = logical.find(U'\n', start);
    out += ShapeParagraph(logical.substr(start, end == std::u32string_view::npos ? end : end - start));
    if (end == std::u32string_view::npos) break;
    out.push_back(U'\n');
    start = end + 1;
  }
  return out;
}

std::string ShapeForDisplay(std::string_view logicalUtf8) {
  return Utf32ToUtf8(ShapeForDisplay(Utf8ToUtf32(logicalUtf8)));
}

}  // namespace engine

/*
 * Turns numbers into UI text. FormatText walks the pattern once, copies literal text and hands
 * each braced item to FormatItem, which picks integer or fixed-decimal output from the format and
 * returns false for one it cannot read. On false the item is copied unchanged, so a bad pattern
 * shows up in the text instead of stopping the call. The functions share no state.
 */
#include "engine/ui/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// The sign is taken off before padding, so it uses up no digit: -5 with two digits gives -05. A
// value that rounds to zero from below, such as -0.4, gets no sign.
std::string PaddedInteger(double value, int digits) {
  const double rounded = std::nearbyint(value);
  const bool negative = rounded < 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%0*.0f", digits, std::fabs(rounded));
  return (negative ? "-" : "") + std::string(buffer);
}

bool FormatItem(std::string_view format, double value, std::string& out) {
  if (format.empty()) {
    // A whole number below 1e15 prints without decimals; other values, NaN and infinity included,
    // take the general form with up to 15 significant digits.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
      out += PaddedInteger(value, 1);
    } else {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.15g", value);
      out += buffer;
    }
    return true;
  }
  if (format.find_first_not_of('0') == std::string_view::npos) {
    out += PaddedInteger(value, static_cast<int>(format.size()));
    return true;
  }
  // Clearing bit 0x20 makes an ASCII letter upper case, so f1 and F1 read alike.
  const char kind = static_cast<char>(format[0] & ~0x20);
  int digits = kind == 'D' ? 1 : 2;
  if (format.size() > 1) {
    const auto parsed = std::from_chars(format.data() + 1, format.data() + format.size(), digits);
    if (parsed.ec != std::errc() || parsed.ptr != format.data() + format.size() || digits > 30) {
      return false;
    }
  }
  if (kind == 'F' || kind == 'N') {
    out += FormatFixed(value, digits);
    return true;
  }
  if (kind == 'D') {
    out += PaddedInteger(value, digits);
    return true;
  }
  return false;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals, value);
  return buffer;
}

std::string FormatText(std::string_view pattern, const std::vector<double>& arguments) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    // Doubled braces are tested first, or the first brace of a pair would open an item.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    const size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      out += pattern.substr(i);
      break;
    }
    const std::string_view item = pattern.substr(i + 1, close - i - 1);
    const size_t colon = item.find(':');
    const std::string_view indexText = item.substr(0, colon);
    size_t index = 0;
    // The index is unsigned, so {-1} fails to parse, and the end check below refuses trailing
    // characters as in {0x}.
    const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    const bool indexOk = !indexText.empty() && parsed.ec == std::errc() &&
                         parsed.ptr == indexText.data() + indexText.size() && index < arguments.size();
    std::string formatted;
    if (indexOk && FormatItem(colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1),
                              arguments[index], formatted)) {
      out += formatted;
    } else {
      out += pattern.substr(i, close - i + 1);
    }
    i = close + 1;
  }
  return out;
}

}  // namespace engine

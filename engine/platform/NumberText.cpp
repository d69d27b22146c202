#include "engine/platform/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class T>
std::string Format(T value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string NumberText::FromInt(int value) { return Format(value); }
std::string NumberText::FromFloat(float value) { return Format(value); }
std::optional<int> NumberText::ToInt(std::string_view text) { return Parse<int>(text); }
// "nan" and "inf" parse, but no saved setting or amount means them: a volume or a price
// that is not finite would pass every clamp and comparison unharmed.
std::optional<float> NumberText::ToFloat(std::string_view text) {
  const std::optional<float> value = Parse<float>(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace engine

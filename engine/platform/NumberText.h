#pragma once
// Locale-independent number text for saved values. Floats are written in the shortest
// form that reads back to the same value, so a save round-trips bit for bit.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class NumberText {
 public:
  static std::string FromInt(int value);
  static std::string FromFloat(float value);
  // The whole text must be the number: no spaces, no trailing characters. A leading "+"
  // is not accepted; out-of-range values fail, and so do "nan" and "inf".
  static std::optional<int> ToInt(std::string_view text);
  static std::optional<float> ToFloat(std::string_view text);
};

}  // namespace engine

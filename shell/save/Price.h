#pragma once
// Prices are shown as texts with thousands commas ("15,000"); their value is the text
// with every comma removed, read as an int.
#include <optional>
#include <string_view>

namespace game {

class Price {
 public:
  // None for a text that is not a whole non-negative number once the commas are gone.
  static std::optional<int> Parse(std::string_view text);
};

}  // namespace game

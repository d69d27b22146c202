/*
 * Reads a price by dropping commas wherever they stand, without checking their grouping, so
 * "15,000" and "1,5000" both become 15000.
 */
#include "shell/save/Price.h"

#include <string>

#include "engine/platform/NumberText.h"

namespace game {

std::optional<int> Price::Parse(std::string_view text) {
  std::string digits;
  digits.reserve(text.size());
  for (const char c : text) {
    if (c != ',') digits += c;
  }
  const auto value = engine::NumberText::ToInt(digits);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

}  // namespace game

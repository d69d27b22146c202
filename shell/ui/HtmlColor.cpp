/*
 * Parses a colour by reading two hex digits per channel and scaling 0 to 255 down to 0 to 1:
 * "#FF8000" gives 1, about 0.502, 0 and alpha 1.
 */
#include "shell/ui/HtmlColor.h"

#include <charconv>

namespace game {

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts at 1, so the six-digit form is opaque.
  float channels[4] = {0, 0, 0, 1};
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned value = 0;
    const char* first = text.data() + 1 + i * 2;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // The end check is needed because from_chars accepts "1G" as 1 and stops at the G.
    if (error != std::errc() || end != first + 2) return std::nullopt;
    channels[i] = static_cast<float>(value) / 255.f;
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace game

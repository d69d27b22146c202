#pragma once
// Colours written as HTML texts: "#RRGGBB" or "#RRGGBBAA" (hex, any case).
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

// None for any other text.
std::optional<engine::Color> ParseHtmlColor(std::string_view text);

}  // namespace game

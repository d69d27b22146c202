/*
 * Reads a saved colour, swapping a missing one for the caller's default.
 */
#include "garage/outfit/OutfitColors.h"

#include "shell/save/DATA.h"

namespace game {

engine::Color OutfitColors::Stored(std::string_view key, const engine::Color& fallback) {
  const engine::Color c = DATA::GetColor(key);
  const float squares = c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a;
  // Opaque black is kept: its alpha alone makes the sum 1.
  return squares < 1e-10f ? fallback : c;
}

}  // namespace game

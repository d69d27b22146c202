#pragma once
// The plate's letters, drawn from the game's UI font: each one alone, in its isolated form,
// scaled to fill a glyph picture's box and centred in it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cargen {

// The letters a plate may carry, in the order of the plate's letter table.
const std::vector<char32_t>& PlateLetters();

// Coverage (0..255), `width` x `height`, rows top-down, of `letter` from `fontFile`, fitted
// inside a margin of `margin` pixels. False, with `error` set, when the font cannot draw it.
bool DrawPlateLetter(const std::filesystem::path& fontFile, char32_t letter, int width, int height, int margin,
                     std::vector<uint8_t>& coverage, std::string& error);

}  // namespace cargen

#pragma once
// The plate's letters, drawn from the game's UI font in their isolated forms, all at one scale
// (the one at which the largest just fills a glyph picture's box) and each centred in its picture.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cargen {

// The letters a plate may carry, in the order of the plate's letter table.
const std::vector<char32_t>& PlateLetters();

// Coverage (0..255), `width` x `height`, rows top-down, of each of PlateLetters() from
// `fontFile`, inside a margin of `margin` pixels. False, with `error` set, when the font cannot
// draw one of them.
bool DrawPlateLetters(const std::filesystem::path& fontFile, int width, int height, int margin,
                      std::vector<std::vector<uint8_t>>& coverages, std::string& error);

}  // namespace cargen

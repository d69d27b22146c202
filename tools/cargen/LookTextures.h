#pragma once
// The pictures of the cars' looks, drawn here and written as PNG files under textures/Cars/:
// plate digits, letters and frames, body decals, dashboard emoji, rear-window stickers, the
// body's reflection cube maps, the round light pool of the headlight and neon
// projectors and the soft puff of the bonnet's smoke and flames. Entry 0 of each table is the look without the option.
#include <filesystem>
#include <string>
#include <vector>

namespace cargen {

struct LookTables {
  std::vector<std::string> digits, letters, frames, decals, emoji, stickers, cubes;
  std::string lightPool, puff;
};

// The asset names of every picture, in table order.
const LookTables& LookTextureNames();
bool WriteLookTextures(const std::filesystem::path& root, std::string& error);

}  // namespace cargen

#pragma once
// Window-grid textures for building fronts, one per height band, so a low house and a
// tower both show floors of a believable height. They are grey: each facade material tints
// them with its colour. Written as textures/Map/Facade<Band>.png.
#include <filesystem>
#include <string>
#include <vector>

namespace mapgen {

struct FacadeBand {
  std::string name;   // "Low", "Mid", "Tall"
  int floors = 4;
  int columns = 5;
  float maxHeight = 0;  // m; the last band takes any height
};

const std::vector<FacadeBand>& FacadeBands();
// The band for a building `height` metres tall.
const FacadeBand& FacadeBandFor(float height);
std::string FacadeTextureName(const FacadeBand& band);

// What a texel of a band's picture shows; the night lightmaps light the same windows.
enum class FacadeTexel { Wall, Ledge, Window, LitWindow };
struct FacadeSize {
  int width = 256, height = 256;
};
FacadeSize FacadeTextureSize(const FacadeBand& band);
// `y` counts down from the top row of the picture.
FacadeTexel FacadeTexelAt(const FacadeBand& band, const FacadeSize& size, int x, int y);
bool WriteFacadeTextures(const std::filesystem::path& root, std::string& error);

}  // namespace mapgen

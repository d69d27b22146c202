/*
 * Draws one window-grid picture per height band and saves each as a PNG. One texel function
 * decides what each pixel shows; the drawing code only gives those answers colours, so other users
 * of that function see the same windows.
 */
#include "tools/mapgen/FacadeTextures.h"

#include <cstdint>
#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tools/scenekit/DataWriter.h"

namespace mapgen {

// Keep these in ascending maxHeight, since the lookup takes the first band that fits. The last
// band's 0 is no real limit: it is reached through the lookup's fallback.
const std::vector<FacadeBand>& FacadeBands() {
  static const std::vector<FacadeBand> bands = {{"Low", 4, 5, 16}, {"Mid", 10, 8, 48}, {"Tall", 28, 10, 0}};
  return bands;
}

// Limits are inclusive: 16 m is still Low, 16.1 m is Mid, and 48.1 m fits no limit and falls
// through to Tall.
const FacadeBand& FacadeBandFor(float height) {
  for (const auto& band : FacadeBands())
    if (height <= band.maxHeight) return band;
  return FacadeBands().back();
}

std::string FacadeTextureName(const FacadeBand& band) { return "Map/Facade" + band.name; }

namespace {

// Same picture on every run: a hash picks which windows are lit.
uint32_t Hash(uint32_t a, uint32_t b) {
  // Unsigned arithmetic wraps on overflow by definition, so the result is the same on every
  // platform.
  uint32_t h = a * 73856093u ^ b * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

std::vector<uint8_t> Draw(const FacadeBand& band, const FacadeSize& size) {
  std::vector<uint8_t> pixels(static_cast<size_t>(size.width * size.height * 3));
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      uint8_t r = 232, g = 230, b = 226;  // wall
      switch (FacadeTexelAt(band, size, x, y)) {
        case FacadeTexel::Wall: break;
        case FacadeTexel::Ledge: r = g = b = 196; break;
        case FacadeTexel::Window: r = 62, g = 76, b = 96; break;
        case FacadeTexel::LitWindow: r = 214, g = 200, b = 150; break;
      }
      uint8_t* p = &pixels[static_cast<size_t>((y * size.width + x) * 3)];
      p[0] = r, p[1] = g, p[2] = b;
    }
  }
  return pixels;
}

}  // namespace

// Tall's 28 floors would get only about 9 rows each at 256, too few for a clear ledge; 1024 gives
// about 36.
FacadeSize FacadeTextureSize(const FacadeBand& band) { return {256, band.floors > 12 ? 1024 : 256}; }

// Scales the pixel to floor and column units; the whole part picks the cell, the fraction the
// place inside it. In Low, a floor is 64 rows: rows 15 to 52 can hold window, rows 59 to 63 are
// ledge. Floor 0 is the top one.
FacadeTexel FacadeTexelAt(const FacadeBand& band, const FacadeSize& size, int x, int y) {
  const float fy = static_cast<float>(y) * static_cast<float>(band.floors) / static_cast<float>(size.height);
  const int floor = static_cast<int>(fy);
  const float inFloor = fy - static_cast<float>(floor);
  const float fx = static_cast<float>(x) * static_cast<float>(band.columns) / static_cast<float>(size.width);
  const int column = static_cast<int>(fx);
  const float inColumn = fx - static_cast<float>(column);
  if (inFloor > 0.92f) return FacadeTexel::Ledge;  // between floors
  if (inColumn <= 0.16f || inColumn >= 0.84f || inFloor <= 0.22f || inFloor >= 0.82f) return FacadeTexel::Wall;
  // Hashing the cell rather than the pixel keeps a whole window lit or dark. Cell 0, 0 hashes to
  // 0, so the top left window is lit in each band.
  return Hash(static_cast<uint32_t>(floor), static_cast<uint32_t>(column)) % 7 == 0 ? FacadeTexel::LitWindow
                                                                                      : FacadeTexel::Window;
}

bool WriteFacadeTextures(const std::filesystem::path& root, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(root / "textures" / "Map", ec);
  for (const auto& band : FacadeBands()) {
    const FacadeSize size = FacadeTextureSize(band);
    const int width = size.width, height = size.height;
    const auto pixels = Draw(band, size);
    const auto file = root / "textures" / (FacadeTextureName(band) + ".png");
    // Writing under a temporary name means a failed write leaves an existing picture untouched.
    const auto part = file.string() + ".part";
    if (!stbi_write_png(part.c_str(), width, height, 3, pixels.data(), width * 3)) {
      error = "cannot write " + part;
      return false;
    }
    if (!scenekit::MoveIntoPlace(part, file, error)) return false;
  }
  return true;
}

}  // namespace mapgen

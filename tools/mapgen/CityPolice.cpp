/*
 * Paints a white star whose shape lives only in the alpha channel, and gives a scene a row of five
 * such stars plus the object that refers to them. The two public functions share nothing but the
 * sprite name: one writes the picture under it, the other points its images at it.
 */
#include "tools/mapgen/CityPolice.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <stb_image_write.h>

#include "tools/mapgen/ActivityUi.h"
#include "tools/scenekit/Components.h"
#include "tools/shellgen/UiNodes.h"

namespace mapgen {
namespace {

constexpr int kStarPixels = 64;
constexpr float kStarSize = 40;     // px at the canvas's reference resolution
constexpr float kStarSpacing = 46;  // px between star centres

// Whether (x, y), in units of the star's outer radius about its centre, lies inside a
// five-pointed star with one point up.
bool InStar(float x, float y) {
  constexpr float kPi = 3.14159265f, kInner = 0.42f;
  const float r = std::sqrt(x * x + y * y);
  if (r > 1) return false;
  // Measured from straight up, so the star is symmetric about angle 0. Folding by the 72 degree
  // sector and then mirroring about its half leaves a single edge to test: 60 degrees becomes 12,
  // the same place on the outline.
  float a = std::atan2(x, y);  // 0 straight up
  const float sector = 2 * kPi / 5;
  a = std::fmod(std::fabs(a), sector);
  if (a > sector / 2) a = sector - a;
  // The edge from the point (angle 0, radius 1) to the notch (angle sector/2, kInner).
  const float px = 0, py = 1, nx = kInner * std::sin(sector / 2), ny = kInner * std::cos(sector / 2);
  const float qx = r * std::sin(a), qy = r * std::cos(a);
  // The cross product tells the side of that edge; the centre gives -nx, below zero, so zero or
  // less is inside.
  return (nx - px) * (qy - py) - (ny - py) * (qx - px) <= 0;
}

}  // namespace

bool WriteWantedStar(const std::filesystem::path& root, std::string& error) {
  // Colour stays 255 even outside the star, so the soft edges don't pick up a dark fringe.
  std::vector<uint8_t> pixels(kStarPixels * kStarPixels * 4, 255);
  constexpr int kSamples = 4;  // per axis, for smooth edges
  for (int j = 0; j < kStarPixels; ++j) {
    for (int i = 0; i < kStarPixels; ++i) {
      int inside = 0;
      for (int sj = 0; sj < kSamples; ++sj)
        for (int si = 0; si < kSamples; ++si) {
          const float x = ((i + (si + 0.5f) / kSamples) / kStarPixels) * 2 - 1;
          const float y = 1 - ((j + (sj + 0.5f) / kSamples) / kStarPixels) * 2;
          // Moved down by 0.1, the star spans about -0.89 to 0.88 and so sits level in the
          // picture.
          inside += InStar(x / 0.98f, (y + 0.1f) / 0.98f) ? 1 : 0;
        }
      // 8 of 16 samples inside gives alpha 127.
      pixels[static_cast<size_t>((j * kStarPixels + i) * 4 + 3)] = static_cast<uint8_t>(255 * inside / (kSamples * kSamples));
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(root / "sprites" / "UI", ec);
  const auto file = root / "sprites" / (std::string(kWantedStarSprite) + ".png");
  if (!stbi_write_png(file.string().c_str(), kStarPixels, kStarPixels, 4, pixels.data(), kStarPixels * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

void AddCityPolice(scenekit::SceneFile& scene) {
  scenekit::SceneNode& ui = ActivityCanvas(scene, "WantedUI");
  scenekit::SceneNode& row = shellgen::Element(ui, "Stars", Xy(0.5f, 1), Xy(kStarSpacing * 5, kStarSize), Xy(0, -155));
  nlohmann::json chase = {{"POLICE_AI_CAR", {{"template", "Cars/Police"}}},
                          {"NPC_POLICE_PATROL", {{"template", "Characters/Policeman"}}}};
  for (int i = 0; i < 5; ++i) {
    // Offsets run -92, -46, 0, 46, 92 about the row's middle.
    scenekit::SceneNode& star = shellgen::Element(row, "Star" + std::to_string(i + 1), Xy(0.5f, 0.5f),
                                                  Xy(kStarSize, kStarSize), Xy((static_cast<float>(i) - 2) * kStarSpacing, 0));
    star.Component("Image") = {{"sprite", scenekit::AssetRef(kWantedStarSprite)},
                               {"color", scenekit::ToJson(scenekit::Color{0, 0, 0, 1})},
                               {"raycastTarget", false}};
    chase["Star" + std::to_string(i + 1)] = scenekit::ObjectRef(star);
  }
  scene.Add("PoliceChase").Component("PoliceChaseV3") = chase;
}

}  // namespace mapgen

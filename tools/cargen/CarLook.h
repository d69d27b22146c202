#pragma once
// The look rig of a car for Customizeation_V3: custom tyres with their rims, the part lists
// (spoilers, bonnets, roof items, exhausts, tow bars, wheel-arch covers, mirror ornaments,
// police light bars, cargo bars), the interior, driver, emoji, rear-window sticker, plates
// with their glyphs, the headlight and neon projectors, the smoke generator and the bonnet
// smoke and fire, and the picture tables. Variant 0 of each part list is empty: the look
// without the option.
//
// Parts that fit any car are shared templates (templates/Cars/Parts/*.json), built once for
// a unit car and placed on each car scaled to its size; the arch covers follow each car's
// wheels and are built per car.
#include <filesystem>
#include <string>

#include "tools/cargen/CarModels.h"
#include "tools/scenekit/SceneFile.h"

namespace cargen {

// Variants per list, "none" included.
struct PartCounts {
  static constexpr int kRims = 33, kSpoilers = 11, kHoods = 26, kRoofs = 13, kExhausts = 11, kTowBars = 9;
  static constexpr int kCovers = 7, kMirrors = 16, kPoliceBars = 6, kCargoBars = 3;
};

// Writes the shared part templates; adds their materials.
bool WritePartTemplates(const std::filesystem::path& root, scenekit::MaterialSet& materials, std::string& error);
// Adds the rig of car `index` under `root` (the car, with its body, wheels and controller
// already built) and its Customizeation_V3.
void BuildLook(const CarModel& model, int index, scenekit::SceneNode& root, scenekit::MaterialSet& materials);

}  // namespace cargen

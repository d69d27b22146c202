#pragma once
// What the weapons are for in the maps: crates, barrels and panes of glass that break into
// pieces when shot or rammed, a target box that a bullet shoves and marks, and a target
// board sliding between two posts.
#include <string>

#include "tools/scenekit/SceneFile.h"

namespace chargen {

inline constexpr const char* kCrateTemplate = "Props/Crate";
inline constexpr const char* kBarrelTemplate = "Props/Barrel";
inline constexpr const char* kGlassTemplate = "Props/Glass";
inline constexpr const char* kTargetBoxTemplate = "Props/TargetBox";
inline constexpr const char* kMovingTargetTemplate = "Props/MovingTarget";

bool WriteDestructibleTemplates(const std::filesystem::path& root, std::string& error);
void AddDestructibleMaterials(scenekit::MaterialSet& materials);

}  // namespace chargen

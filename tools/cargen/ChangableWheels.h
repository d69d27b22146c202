#pragma once
// The whole wheels a car's wheels can be changed for: templates Cars/Wheels/Wheel<i> (a
// tyre of 0.33 m radius on its axle along x, with a rim of its own colour) and the
// resource "Dravik Assets/Dravik_ChangableWheels" that lists them.
#include <filesystem>
#include <string>

#include "tools/scenekit/SceneFile.h"

namespace cargen {

inline constexpr int kChangableWheels = 3;
std::string ChangableWheelTemplate(int index);
bool WriteChangableWheels(const std::filesystem::path& root, scenekit::MaterialSet& materials, std::string& error);

}  // namespace cargen

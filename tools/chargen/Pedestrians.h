#pragma once
// The city's pedestrians ("People/Pedestrian<i>", one per humanoid look): the humanoid on
// the pedestrian controller, a kinematic capsule, the traffic's sidewalk walker with the
// legs that follow it, the death and its screams.
#include <filesystem>
#include <string>

namespace chargen {

inline constexpr int kPedestrianLooks = 6;
inline std::string PedestrianTemplate(int i) { return "People/Pedestrian" + std::to_string(i); }
bool WritePedestrianTemplates(const std::filesystem::path& root, std::string& error);

}  // namespace chargen

#pragma once
// The looks of the city's traffic cars ("Traffic/Car<i>", one per paint): the body and
// cabin the traffic's physical car wears, the wreck they turn into, the smoke, flames and
// explosion of a car shot to pieces, and its night lamps. The traffic gives each copy its
// wheels and driver.
#include <filesystem>
#include <string>

#include "tools/scenekit/DataWriter.h"

namespace chargen {

inline constexpr int kTrafficCarLooks = 8;
inline std::string TrafficCarTemplate(int i) { return "Traffic/Car" + std::to_string(i); }
void AddTrafficCarMaterials(scenekit::MaterialSet& materials);
bool WriteTrafficCarTemplates(const std::filesystem::path& root, std::string& error);

}  // namespace chargen

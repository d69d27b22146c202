#pragma once
// Writes a skinned mesh with the shared skeleton as a binary glTF (.glb). The engine's
// left-handed data is mirrored on x into glTF's right-handed frame (positions, normals,
// winding and bind matrices), which the engine's importer mirrors back.
#include <filesystem>
#include <string>

#include "tools/chargen/MeshBuilder.h"

namespace chargen {

bool WriteSkinnedGlb(const std::filesystem::path& file, const std::string& meshName, const SkinnedMesh& mesh,
                     std::string& error);

}  // namespace chargen

#pragma once
// A car's body panel as a finely divided box, so a crash can dent it where it was hit
// rather than move a whole corner; written as a binary glTF the engine loads as a mesh.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/scenekit/Geometry.h"

namespace cargen {

struct PanelMesh {
  std::vector<scenekit::Vec3> positions, normals;
  std::vector<uint32_t> indices;  // clockwise as seen from outside, as the engine draws
};

// A box of `size` centred on the origin, each face cut into squares no wider than `cell`
// metres; every face has its own corners, so the edges stay sharp.
PanelMesh DividedBox(const scenekit::Vec3& size, float cell);
// meshes/<name>.glb under `root`: the mesh asset "<name>".
bool WritePanelGlb(const std::filesystem::path& root, const std::string& name, const PanelMesh& mesh,
                   std::string& error);

}  // namespace cargen

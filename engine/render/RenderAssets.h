#pragma once
// The render module's kinds of data: meshes by name, from glTF files in meshes/
// (<Name>.gltf or <Name>.glb; of a file with several meshes, the one named like the file,
// else the first) or the built-in primitives "Cube", "Sphere", "Cylinder", "Capsule",
// "Plane", "Quad"; textures from images in textures/ (<Name>.png or .jpg); materials as
// resource assets (resources/<Path>.json of type "Material"). A texture whose name ends in
// "_Cube" is a cube map: its picture holds the six square faces stacked top to bottom,
// +X, -X, +Y, -Y, +Z, -Z. Called once, before data is loaded.
#include <string_view>

namespace engine {

class RenderAssets {
 public:
  static constexpr std::string_view kCubeSuffix = "_Cube";
  static void Register();
};

}  // namespace engine

#pragma once
// The render module's kinds of data: meshes by name, from glTF files in meshes/
// (<Name>.gltf or <Name>.glb; of a file with several meshes, the one named like the file,
// else the first) or the built-in primitives "Cube", "Sphere", "Cylinder", "Capsule",
// "Plane", "Quad"; textures from images in textures/ (<Name>.png or .jpg); materials as
// resource assets (resources/<Path>.json of type "Material"). Called once, before data
// is loaded.
namespace engine {

class RenderAssets {
 public:
  static void Register();
};

}  // namespace engine

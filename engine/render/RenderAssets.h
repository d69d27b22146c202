#pragma once
// The render module's kinds of data: meshes by name (the built-in primitives "Cube",
// "Sphere", "Cylinder", "Capsule", "Plane", "Quad") and materials as resource assets
// (resources/<Path>.json of type "Material"). Registered once per process, before data is loaded.
namespace engine {

class RenderAssets {
 public:
  static void Register();
};

}  // namespace engine

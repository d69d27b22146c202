#pragma once
// The built-in shapes, sized like the engine's default primitives: unit box, sphere of
// diameter 1, cylinder and capsule 2 high and 1 wide, a 10 x 10 plane facing up and a
// 1 x 1 quad facing -Z (towards a camera looking along +Z).
#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane, Quad };

class PrimitiveMesh {
 public:
  // Shared, built once per type; clone before changing it.
  static std::shared_ptr<Mesh> Get(PrimitiveType type);
  static std::shared_ptr<Mesh> Build(PrimitiveType type);
  // "Cube", "Box", "Sphere", ... ; null for an unknown name.
  static std::shared_ptr<Mesh> ByName(std::string_view name);
};

}  // namespace engine

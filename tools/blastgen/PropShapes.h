#pragma once
// Closed convex solids a prop's mesh is made of, each added as its own submesh of a
// FractureMesh, with flat faces and outward-facing triangles.
#include "tools/blastgen/FractureMesh.h"

namespace blastgen {

// An axis-aligned box.
void AddBox(FractureMesh& mesh, const Vec3& center, const Vec3& size);
// An upright prism of `sides` faces round a circle of `radius`, from `base` up by `height`.
void AddPrism(FractureMesh& mesh, const Vec3& base, float radius, float height, int sides);

}  // namespace blastgen

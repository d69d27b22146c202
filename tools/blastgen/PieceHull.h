#pragma once
// The convex collider of a pre-broken piece, as the generator writes it: only the corners of
// the piece's convex hull (points inside it or on its faces cost every contact test and
// change nothing), at most kMaxPoints of them. The hull is not drawn in by the physics
// margin: that would round off the sharp tips that slanted cuts leave on a pole's pieces,
// and a tip would sink into the ground.
#include <vector>

#include "tools/blastgen/FractureMesh.h"

namespace blastgen {

struct PieceHull {
  static constexpr int kMaxPoints = 24;

  std::vector<Vec3> vertices;
  std::vector<int> triangles;  // clockwise seen from outside, as the engine draws them

  // Empty when the mesh has no solid hull (fewer than four points off one plane).
  static PieceHull Of(const FractureMesh& mesh);
};

}  // namespace blastgen

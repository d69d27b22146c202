#pragma once
// The convex collider of a pre-broken piece, as the generator writes it. Only the corners of
// the piece's convex hull are kept (points inside it or on its faces cost every contact test
// and change nothing), at most kMaxPoints of them, and the hull is drawn in by the physics
// library's collision margin, which the physics puts back round it: the rounded hull then
// meets the drawn surface, so a piece lies on the ground and against its neighbours where it
// is seen instead of standing off them.
#include <vector>

#include "tools/blastgen/FractureMesh.h"

namespace blastgen {

struct PieceHull {
  static constexpr float kMargin = 0.04f;  // m, the physics library's margin round a convex hull
  static constexpr int kMaxPoints = 24;

  std::vector<Vec3> vertices;
  std::vector<int> triangles;  // clockwise seen from outside, as the engine draws them

  // Empty when the mesh has no solid hull (fewer than four points off one plane).
  static PieceHull Of(const FractureMesh& mesh);
};

}  // namespace blastgen

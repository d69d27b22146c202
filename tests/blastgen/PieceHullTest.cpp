#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/blastgen/CityProps.h"
#include "tools/blastgen/PieceHull.h"
#include "tools/blastgen/PropShapes.h"

namespace {

using blastgen::FractureMesh;
using blastgen::PieceHull;
using blastgen::Vec3;

constexpr float kMargin = 0.04f;  // m, the physics library's rounding round a convex hull

FractureMesh AsMesh(const PieceHull& hull) {
  FractureMesh mesh;
  mesh.vertices = hull.vertices;
  mesh.submeshes = {hull.triangles};
  return mesh;
}

// Within the box, give or take the hull's rounding of the corners it keeps.
bool Within(const blastgen::MeshBounds& box, const Vec3& v) {
  constexpr float e = 1e-4f;
  return v.x >= box.min.x - e && v.y >= box.min.y - e && v.z >= box.min.z - e && v.x <= box.max.x + e &&
         v.y <= box.max.y + e && v.z <= box.max.z + e;
}

// How far `p` lies outside the hull (negative inside).
float Outside(const PieceHull& hull, const Vec3& p) {
  float most = -1e9f;
  for (size_t t = 0; t + 2 < hull.triangles.size(); t += 3) {
    const Vec3& a = hull.vertices[static_cast<size_t>(hull.triangles[t])];
    const Vec3 n = blastgen::Cross(hull.vertices[static_cast<size_t>(hull.triangles[t + 1])] - a,
                                   hull.vertices[static_cast<size_t>(hull.triangles[t + 2])] - a);
    const float length = std::sqrt(blastgen::Dot(n, n));
    if (length > 1e-9f) most = std::max(most, blastgen::Dot(n, p - a) / length);
  }
  return most;
}

// Each piece's collider is a closed hull facing outwards, of few points, inside the drawn
// piece's bounds, whose rounded margin reaches every drawn corner.
TEST(PieceHull, EveryCityPieceGetsATightHullOfFewPoints) {
  const char* names[] = {"lamp post", "bench", "hydrant", "bin", "fence"};
  for (size_t i = 0; i < blastgen::kCityProps.size(); ++i) {
    const auto pieces = blastgen::CityPropPieces(blastgen::kCityProps[i]);
    for (size_t p = 0; p < pieces.pieces.size(); ++p) {
      SCOPED_TRACE(std::string(names[i]) + " piece " + std::to_string(p));
      const FractureMesh& drawn = pieces.pieces[p].mesh;
      const PieceHull hull = PieceHull::Of(drawn);
      ASSERT_GE(hull.vertices.size(), 4u);
      EXPECT_LE(hull.vertices.size(), static_cast<size_t>(PieceHull::kMaxPoints));
      const FractureMesh solid = AsMesh(hull);
      EXPECT_TRUE(solid.Closed());
      EXPECT_GT(solid.Volume(), 0) << "faces turned outwards";
      const blastgen::MeshBounds box = drawn.Bounds();
      for (const Vec3& v : hull.vertices) EXPECT_TRUE(Within(box, v));
      float farthest = -1e9f;
      for (const Vec3& v : drawn.vertices) farthest = std::max(farthest, Outside(hull, v));
      EXPECT_LE(farthest, kMargin) << "the margin round the hull covers what fewer corners leave out";
    }
  }
}

TEST(PieceHull, AFlatMeshHasNoHull) {
  FractureMesh flat;
  blastgen::AddBox(flat, {0, 0, 0}, {1, 0, 1});
  EXPECT_TRUE(PieceHull::Of(flat).vertices.empty());
  EXPECT_TRUE(PieceHull::Of(FractureMesh{}).vertices.empty());
}

}  // namespace

/*
 * Turns a piece's corners into a convex collider with Bullet's hull code. The exact hull is
 * computed first and used as it is when it has few enough corners; otherwise its corners go
 * through a second, limited hull. Either result is then wound to face outwards, and an empty hull
 * tells the caller that no solid could be made.
 */
#include "tools/blastgen/PieceHull.h"

#include <LinearMath/btConvexHull.h>
#include <LinearMath/btConvexHullComputer.h>

#include <utility>

namespace blastgen {
namespace {

Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Turns each triangle to face away from the hull's centre.
void FaceOutwards(PieceHull& hull) {
  Vec3 centre{};
  for (const Vec3& v : hull.vertices) centre = centre + v;
  centre = centre * (1.f / static_cast<float>(hull.vertices.size()));
  for (size_t t = 0; t + 2 < hull.triangles.size(); t += 3) {
    const Vec3& a = hull.vertices[static_cast<size_t>(hull.triangles[t])];
    const Vec3& b = hull.vertices[static_cast<size_t>(hull.triangles[t + 1])];
    const Vec3& c = hull.vertices[static_cast<size_t>(hull.triangles[t + 2])];
    // The mean of the corners lies inside a convex solid, so an outward normal points away from
    // it; swapping two corners turns a triangle round.
    if (Dot(Cross(b - a, c - a), a - centre) < 0) std::swap(hull.triangles[t + 1], hull.triangles[t + 2]);
  }
}

// The faces of an exact hull, each a fan from its first corner.
PieceHull FromComputer(const btConvexHullComputer& computed) {
  PieceHull hull;
  for (int i = 0; i < computed.vertices.size(); ++i) hull.vertices.push_back(FromBt(computed.vertices[i]));
  for (int f = 0; f < computed.faces.size(); ++f) {
    const btConvexHullComputer::Edge* first = &computed.edges[computed.faces[f]];
    const int root = first->getSourceVertex();
    // Walks the face's edges until one returns to the root. A face 0-1-2-3 gives (0,1,2) and
    // (0,2,3), and stops at the edge 3 to 0.
    for (const btConvexHullComputer::Edge* e = first->getNextEdgeOfFace(); e->getTargetVertex() != root;
         e = e->getNextEdgeOfFace())
      hull.triangles.insert(hull.triangles.end(), {root, e->getSourceVertex(), e->getTargetVertex()});
  }
  return hull;
}

// A hull of at most `limit` of the given points, the outermost ones.
PieceHull Reduced(const btAlignedObjectArray<btVector3>& points, int limit) {
  HullDesc desc(QF_TRIANGLES, static_cast<unsigned>(points.size()), &points[0]);
  desc.mMaxVertices = static_cast<unsigned>(limit);
  HullLibrary library;
  HullResult result;
  PieceHull hull;
  if (library.CreateConvexHull(desc, result) != QE_OK) return hull;
  for (unsigned i = 0; i < result.mNumOutputVertices; ++i) hull.vertices.push_back(FromBt(result.m_OutputVertices[static_cast<int>(i)]));
  for (unsigned i = 0; i < result.mNumIndices; ++i) hull.triangles.push_back(static_cast<int>(result.m_Indices[static_cast<int>(i)]));
  // Frees the library's own arrays, so the corners and indices must be copied out before this.
  library.ReleaseResult(result);
  return hull;
}

}  // namespace

PieceHull PieceHull::Of(const FractureMesh& mesh) {
  if (mesh.vertices.size() < 4) return {};
  btAlignedObjectArray<btVector3> points;
  for (const Vec3& v : mesh.vertices) points.push_back(btVector3(v.x, v.y, v.z));
  btConvexHullComputer computed;
  // The two zeros are the shrink distance and its clamp: the hull keeps its full size.
  computed.compute(points[0].m_floats, sizeof(btVector3), points.size(), 0, 0);
  if (computed.vertices.size() < 4 || computed.faces.size() < 4) return {};
  PieceHull hull = computed.vertices.size() <= kMaxPoints ? FromComputer(computed) : Reduced(computed.vertices, kMaxPoints);
  if (hull.vertices.size() < 4) return {};
  FaceOutwards(hull);
  return hull;
}

}  // namespace blastgen

/*
 * Builds Bullet shapes from a stored triangle mesh, with the scale baked into the vertices.
 * BuildShape chooses between a convex hull and a triangle mesh, and either builder returns null
 * when too little usable geometry is left. Loading and SetMesh raise meshVersion_, which ShapeHash
 * mixes in so that a replaced mesh gives a different hash.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeHash.h"

namespace engine {
namespace {

// Triangle data that must outlive the Bullet shape reading it; a base class so that it is
// built before the shape.
struct TriangleData {
  // Bullet stores pointers into these vectors rather than copies, so they must not be resized or
  // moved afterwards. Both are flat: 12 floats are 4 vertices, and 6 indices are 2 triangles.
  TriangleData(std::vector<float> v, std::vector<int> i) : vertices(std::move(v)), indices(std::move(i)) {
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(vertices.size() / 3);
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    mesh.m_vertexStride = 3 * sizeof(float);
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = PHY_FLOAT;
    array.addIndexedMesh(mesh, PHY_INTEGER);
  }
  std::vector<float> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
};

// The shape's constructor already reads the triangles to build its bounding tree, and bases are
// destroyed in reverse order, so the data also outlasts the shape.
class OwnedTriangleMeshShape : private TriangleData, public btBvhTriangleMeshShape {
 public:
  OwnedTriangleMeshShape(std::vector<float> v, std::vector<int> i)
      : TriangleData(std::move(v), std::move(i)), btBvhTriangleMeshShape(&array, true) {}
};

constexpr int kMaxHullVertices = 64;

}  // namespace

void MeshCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  FIELD(v, convex);
  Field(v, "vertices", vertices_);
  Field(v, "triangles", triangles_);
  if (v.IsLoading()) ++meshVersion_;  // loaded or copied: build the shape anew
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  ++meshVersion_;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vec3& scale, bool forBody) const {
  // The fallback leaves `convex` untouched, so the same mesh can still be built concave when it is
  // not part of a body.
  if (!convex && forBody) {
    Log::Warning(Str("MeshCollider on '", gameObject().Name(),
                     "': a concave mesh cannot move with a body; its convex hull is used"));
    return BuildConvex(scale);
  }
  return convex ? BuildConvex(scale) : BuildConcave(scale);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildConvex(const Vec3& scale) const {
  auto hull = std::make_unique<btConvexHullShape>();
  int finite = 0;
  for (const Vec3& p : vertices_) {
    const Vec3 scaled = p * scale;
    if (!math::IsFinite(scaled)) continue;
    // false puts off the bounds update, which is done once after the loop instead of for each
    // point.
    hull->addPoint(bullet::ToBt(scaled), false);
    ++finite;
  }
  if (finite < 4) {
    Log::Error(Str("MeshCollider on '", gameObject().Name(), "' has too few vertices for a convex hull"));
    return nullptr;
  }
  // A flat hull is fine: Bullet's margin gives it a thickness.
  hull->recalcLocalAabb();
  // A hull of exactly 64 points is kept as it is; 65 are reduced.
  if (finite <= kMaxHullVertices) return hull;
  // Large hulls cost every contact test; a reduced hull keeps the outline.
  btShapeHull reducer(hull.get());
  reducer.buildHull(hull->getMargin());
  // The stride is that of btVector3, which carries a fourth, unused scalar. The new shape copies
  // the points, so the reducer may go out of scope.
  auto reduced = std::make_unique<btConvexHullShape>(reinterpret_cast<const btScalar*>(reducer.getVertexPointer()),
                                                     reducer.numVertices(), sizeof(btVector3));
  return reduced;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildConcave(const Vec3& scale) const {
  std::vector<float> vertices;
  vertices.reserve(vertices_.size() * 3);
  // Vertices that are not finite are copied too, since dropping one would shift the numbers the
  // indices refer to; triangles using them are skipped below.
  for (const Vec3& p : vertices_) {
    const Vec3 s = p * scale;
    vertices.insert(vertices.end(), {s.x, s.y, s.z});
  }
  const int count = static_cast<int>(vertices_.size());
  std::vector<int> indices;
  indices.reserve(triangles_.size());
  bool outOfRange = false;
  // One or two leftover indices are ignored: 7 indices give 2 triangles.
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    // Has to come before the vertices are read, as the indices may be any integers.
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
      outOfRange = true;
      continue;
    }
    const Vec3 pa = vertices_[a] * scale, pb = vertices_[b] * scale, pc = vertices_[c] * scale;
    if (!math::IsFinite(pa) || !math::IsFinite(pb) || !math::IsFinite(pc)) continue;
    // The squared cross product is four times the squared area: legs of 0.01 at a right angle give
    // 1e-8 and pass, legs of 0.0001 give 1e-16 and are dropped.
    if (math::SqrMagnitude(math::Cross(pb - pa, pc - pa)) <= 1e-12f) continue;  // no area
    indices.insert(indices.end(), {a, b, c});
  }
  if (outOfRange) Log::Warning(Str("MeshCollider on '", gameObject().Name(), "' has indices out of range; skipped"));
  if (indices.empty()) {
    Log::Error(Str("MeshCollider on '", gameObject().Name(), "' has no usable triangle"));
    return nullptr;
  }
  return std::make_unique<OwnedTriangleMeshShape>(std::move(vertices), std::move(indices));
}

size_t MeshCollider::ShapeHash() const {
  // The vertices themselves are not hashed, so any new code that changes the mesh must raise
  // meshVersion_ as well.
  size_t h = 4 + meshVersion_ * 31;
  HashCombine(h, convex ? 1.f : 0.f);
  return h;
}

}  // namespace engine

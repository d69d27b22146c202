#pragma once
// A mesh as the fracture tool reads and writes it: corners with position, normal and uv,
// and one list of triangle indices per submesh. Triangles are clockwise seen from outside,
// as the engine draws them, so cross(b - a, c - a) points out of the solid.
#include <vector>

#include "tools/scenekit/Geometry.h"

namespace blastgen {

using scenekit::Vec3;

struct Vec2 {
  float u = 0, v = 0;
};

inline Vec3 Cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct MeshBounds {
  Vec3 min, max;
  Vec3 Size() const { return max - min; }
};

struct FractureMesh {
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uvs;
  std::vector<std::vector<int>> submeshes;

  bool Empty() const;
  MeshBounds Bounds() const;
  // Enclosed volume (m³), by the divergence theorem over every triangle.
  double Volume() const;
  // Every edge, its corners welded by position, is met once each way: the surface is closed.
  bool Closed() const;
};

}  // namespace blastgen

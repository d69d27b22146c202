/*
 * Measures a mesh and checks that its surface is closed, working from the corner positions and the
 * triangle lists alone; normals and uvs play no part.
 */
#include "tools/blastgen/FractureMesh.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace blastgen {

// Goes by triangles, not vertices: a mesh whose submeshes are all there but hold no triangles is
// empty too.
bool FractureMesh::Empty() const {
  return std::all_of(submeshes.begin(), submeshes.end(), [](const std::vector<int>& s) { return s.empty(); });
}

MeshBounds FractureMesh::Bounds() const {
  if (vertices.empty()) return {};
  MeshBounds b{vertices.front(), vertices.front()};
  for (const Vec3& p : vertices) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  return b;
}

double FractureMesh::Volume() const {
  double sum = 0;
  for (const std::vector<int>& triangles : submeshes) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const Vec3& a = vertices[static_cast<size_t>(triangles[i])];
      const Vec3& b = vertices[static_cast<size_t>(triangles[i + 1])];
      const Vec3& c = vertices[static_cast<size_t>(triangles[i + 2])];
      // Six times the signed volume of the tetrahedron from the origin to this triangle. Triangles
      // facing the origin count negative, so on a closed surface the parts outside the solid
      // cancel.
      sum += static_cast<double>(Dot(a, Cross(b, c)));
    }
  }
  return sum / 6;
}

bool FractureMesh::Closed() const {
  using Key = std::tuple<float, float, float>;
  std::map<Key, int> ids;
  // Corners weld only when their coordinates are exactly equal; a new position takes the next
  // number.
  const auto id = [&ids](const Vec3& p) { return ids.emplace(Key{p.x, p.y, p.z}, static_cast<int>(ids.size())).first->second; };
  std::map<std::pair<int, int>, int> edges;
  for (const std::vector<int>& triangles : submeshes) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const int c[3] = {id(vertices[static_cast<size_t>(triangles[i])]), id(vertices[static_cast<size_t>(triangles[i + 1])]),
                        id(vertices[static_cast<size_t>(triangles[i + 2])])};
      for (int k = 0; k < 3; ++k) {
        const int from = c[k], to = c[(k + 1) % 3];
        // A triangle with two welded corners has an edge of no length, which has no way back to
        // match.
        if (from != to) ++edges[{from, to}];
      }
    }
  }
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    if (back == edges.end() || back->second != count) return false;
  }
  return true;
}

}  // namespace blastgen

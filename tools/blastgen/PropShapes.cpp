/*
 * Adds boxes and prisms to a mesh, each as a new submesh built face by face. The shape functions
 * only list a face's corners in order and name its outward direction; the face helper settles the
 * winding, normals, uvs and triangles.
 */
#include "tools/blastgen/PropShapes.h"

#include <cmath>
#include <vector>

namespace blastgen {
namespace {

// One flat convex face, its corners in order round it; wound to face along `outward`.
void Face(FractureMesh& mesh, std::vector<Vec3> corners, const Vec3& outward) {
  // Writes to the last submesh, so the caller must have added one for the shape.
  std::vector<int>& triangles = mesh.submeshes.back();
  const Vec3 n = scenekit::Normalized(outward);
  if (Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), n) < 0) {
    // Reverses the order round the face but keeps the first corner: 0-1-2-3 becomes 0-3-2-1.
    for (size_t i = 1, j = corners.size() - 1; i < j; ++i, --j) std::swap(corners[i], corners[j]);
  }
  // Every face gets corners of its own, even where faces meet, so that each can carry its flat
  // normal; a box has 24.
  const int first = static_cast<int>(mesh.vertices.size());
  for (const Vec3& p : corners) {
    mesh.vertices.push_back(p);
    mesh.normals.push_back(n);
    mesh.uvs.push_back({p.x + p.z, p.y});
  }
  for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) triangles.insert(triangles.end(), {first, first + i, first + i + 1});
}

}  // namespace

void AddBox(FractureMesh& mesh, const Vec3& center, const Vec3& size) {
  mesh.submeshes.emplace_back();
  const Vec3 h = size * 0.5f;
  const auto at = [&](float x, float y, float z) { return center + Vec3{x * h.x, y * h.y, z * h.z}; };
  Face(mesh, {at(1, -1, -1), at(1, 1, -1), at(1, 1, 1), at(1, -1, 1)}, {1, 0, 0});
  Face(mesh, {at(-1, -1, -1), at(-1, 1, -1), at(-1, 1, 1), at(-1, -1, 1)}, {-1, 0, 0});
  Face(mesh, {at(-1, 1, -1), at(1, 1, -1), at(1, 1, 1), at(-1, 1, 1)}, {0, 1, 0});
  Face(mesh, {at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), at(-1, -1, 1)}, {0, -1, 0});
  Face(mesh, {at(-1, -1, 1), at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1)}, {0, 0, 1});
  Face(mesh, {at(-1, -1, -1), at(1, -1, -1), at(1, 1, -1), at(-1, 1, -1)}, {0, 0, -1});
}

void AddPrism(FractureMesh& mesh, const Vec3& base, float radius, float height, int sides) {
  mesh.submeshes.emplace_back();
  std::vector<Vec3> bottom, top;
  for (int i = 0; i < sides; ++i) {
    // The corners lie on the circle, so the flat sides are a little nearer the axis: with 8 sides
    // and a radius of 0.09, about 0.083.
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
    bottom.push_back(base + Vec3{radius * std::cos(a), 0, radius * std::sin(a)});
    top.push_back(bottom.back() + Vec3{0, height, 0});
  }
  for (int i = 0; i < sides; ++i) {
    // The last side goes back to corner 0 itself instead of reckoning a full turn, so the seam
    // closes on exactly equal positions.
    const int j = (i + 1) % sides;
    const Vec3 mid = (bottom[static_cast<size_t>(i)] + bottom[static_cast<size_t>(j)]) * 0.5f - base;
    Face(mesh, {bottom[static_cast<size_t>(i)], bottom[static_cast<size_t>(j)], top[static_cast<size_t>(j)], top[static_cast<size_t>(i)]},
         {mid.x, 0, mid.z});
  }
  Face(mesh, top, {0, 1, 0});
  Face(mesh, bottom, {0, -1, 0});
}

}  // namespace blastgen

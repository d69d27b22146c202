#pragma once
// What a navigation mesh is baked from: world-space triangles, each either a surface that
// may be walked or a pure obstacle, and boxes that mark the walkable surface inside them
// with a named area (later boxes win). Collected from a scene's static colliders.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Scene;

struct NavAreaBox {
  Vec3 min{0.f}, max{0.f};  // m, world
  int area = 0;             // NavAreas index
};

class NavGeometry {
 public:
  // Every enabled, solid collider of the scene that belongs to no rigid body and lies on a
  // layer of `layerMask`. Colliders on `obstacleLayers` block the way but their tops
  // (roofs) are never walked. Spheres and capsules count as their bounding boxes.
  static NavGeometry FromScene(const Scene& scene, int layerMask = -1, int obstacleLayers = 0);

  void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, bool walkable = true);
  // A box of `size` around the local `center`, placed by `localToWorld`.
  void AddBox(const Mat4& localToWorld, const Vec3& center, const Vec3& size, bool walkable = true);
  void AddAreaBox(const NavAreaBox& box) { areas_.push_back(box); }

  const std::vector<float>& Vertices() const { return vertices_; }   // x, y, z per vertex
  const std::vector<int>& Triangles() const { return triangles_; }   // three vertices each
  const std::vector<unsigned char>& Walkable() const { return walkable_; }  // per triangle
  const std::vector<NavAreaBox>& Areas() const { return areas_; }
  size_t TriangleCount() const { return walkable_.size(); }
  Vec3 BoundsMin() const { return min_; }
  Vec3 BoundsMax() const { return max_; }

 private:
  int AddVertex(const Vec3& v);
  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<unsigned char> walkable_;
  std::vector<NavAreaBox> areas_;
  Vec3 min_{0.f}, max_{0.f};
};

}  // namespace engine

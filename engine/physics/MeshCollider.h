#pragma once
// A collider from a triangle mesh: convex (its hull; may move with a body) or concave
// (the triangles themselves; as part of a body it falls back to its hull). Degenerate meshes (no triangle with area,
// indices out of range, values that are not finite) are refused with a log line and
// collide with nothing.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
  ENGINE_COMPONENT(MeshCollider)
 public:
  void Fields(FieldVisitor& v) override;

  bool convex = false;

  // Vertices in the object's frame (m, before scale) and three indices per triangle.
  void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
  const std::vector<Vec3>& Vertices() const { return vertices_; }
  const std::vector<int>& Triangles() const { return triangles_; }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, bool forBody) const override;
  size_t ShapeHash() const override;

 private:
  std::unique_ptr<btCollisionShape> BuildConvex(const Vec3& scale) const;
  std::unique_ptr<btCollisionShape> BuildConcave(const Vec3& scale) const;

  std::vector<Vec3> vertices_;
  std::vector<int> triangles_;
  size_t meshVersion_ = 0;
};

}  // namespace engine

#pragma once
// A sphere; under non-uniform scale it takes the largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider)
 public:
  void Fields(FieldVisitor& v) override;

  Vec3 center{0.f};    // in the object's frame (m, before scale)
  float radius = 0.5f;  // m, before scale

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, bool forBody) const override;
  size_t ShapeHash() const override;
  Vec3 ShapeCenter() const override { return center; }
};

}  // namespace engine

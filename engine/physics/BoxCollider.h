#pragma once
// An oriented box.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider)
 public:
  void Fields(FieldVisitor& v) override;

  Vec3 center{0.f};  // in the object's frame (m, before scale)
  Vec3 size{1.f};    // full edge lengths (m, before scale)

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, bool forBody) const override;
  size_t ShapeHash() const override;
  Vec3 ShapeCenter() const override { return center; }
};

}  // namespace engine

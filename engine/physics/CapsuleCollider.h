#pragma once
// A capsule along one of the object's axes: a cylinder with a hemisphere on each end.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  ENGINE_COMPONENT(CapsuleCollider)
 public:
  enum Direction { X = 0, Y = 1, Z = 2 };
  void Fields(FieldVisitor& v) override;

  Vec3 center{0.f};     // in the object's frame (m, before scale)
  float radius = 0.5f;  // m, before scale
  float height = 2.f;   // end to end, hemispheres included (m, before scale)
  int direction = Y;    // the axis the capsule lies along

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, bool forBody) const override;
  size_t ShapeHash() const override;
  Vec3 ShapeCenter() const override { return center; }
};

}  // namespace engine

#pragma once
// Base of the collider components. A collider under an enabled Rigidbody (on its own object
// or an ancestor) is part of that body's compound shape; any other collider is static. A
// trigger reports overlaps instead of colliding. Settings are public fields, applied by the
// physics world at its next step or query; a static collider is looked at only when it is
// enabled or moved, so a change to one that stands still waits for
// PhysicsWorld::SyncTransforms.
#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component, private TransformListener {
 public:
  Collider();
  ~Collider() override;
  Collider(const Collider&) = delete;
  Collider& operator=(const Collider&) = delete;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger = false;
  AssetRef<PhysicMaterial> sharedMaterial;  // null: the default surface

  // The body this collider belongs to, or null when it is static or not in the world.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider as the physics world last placed it.
  Vec3 BoundsMin() const;
  Vec3 BoundsMax() const;
  Vec3 BoundsCenter() const { return (BoundsMin() + BoundsMax()) * 0.5f; }
  // The point on the collider nearest to `position` (the position itself when inside).
  Vec3 ClosestPoint(const Vec3& position) const;
  // Whether a world point lies inside a convex collider (never for meshes and terrain).
  bool Contains(const Vec3& point) const;

 protected:
  // The shape in the collider's own frame, sized by the world scale `scale`; null when the
  // settings cannot make one (logged). `forBody` is true when it goes into a body's compound.
  virtual std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, bool forBody) const = 0;
  // A value that changes whenever a setting of the shape changes.
  virtual size_t ShapeHash() const = 0;
  // Offset of the shape's origin in the collider's frame (unscaled).
  virtual Vec3 ShapeCenter() const { return Vec3(0.f); }
  // Shapes that never move with a body (height fields).
  virtual bool StaticOnly() const { return false; }

 private:
  friend class PhysicsWorld;
  void OnTransformChanged() override;

  PhysicsWorld* world_ = nullptr;
  int id_ = 0;
  std::unique_ptr<btCollisionShape> shape_;
  // Own collision object of a static collider or of a trigger (one that follows its body).
  std::unique_ptr<btCollisionObject> object_;
  Rigidbody* body_ = nullptr;
  size_t builtHash_ = 0;
  Vec3 builtScale_{0.f};
  bool builtTrigger_ = false;
  bool builtForBody_ = false;
  int builtLayer_ = -1;
  // Pose of the shape in its body's frame when the compound was built.
  Vec3 bodyLocalPosition_{0.f};
  Quat bodyLocalRotation_{1, 0, 0, 0};
  uint64_t syncedVersion_ = ~0ull;
  int markedSlot_ = -1;  // place in the world's list of static colliders to check, or -1
};

}  // namespace engine

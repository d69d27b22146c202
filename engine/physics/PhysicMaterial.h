#pragma once
// Surface properties of a collider. Colliders share a material by reference, and game code
// compares those references to identify a surface (a ground type under a wheel).
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

// How the values of two touching surfaces combine. When the two differ, the one later in
// this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

class PhysicMaterial : public Asset {
 public:
  const char* AssetKind() const override { return "PhysicMaterial"; }
  void Fields(FieldVisitor& v) override;

  float dynamicFriction = 0.6f;  // coefficient while sliding
  float staticFriction = 0.6f;   // coefficient at rest
  float bounciness = 0.f;        // 0 = no bounce, 1 = no energy lost
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  // The coefficients of a contact between surfaces `a` and `b`; null means the default material.
  static float CombinedFriction(const PhysicMaterial* a, const PhysicMaterial* b);
  static float CombinedBounciness(const PhysicMaterial* a, const PhysicMaterial* b);
};

}  // namespace engine

/*
 * Reduces the friction and bounce values of two touching surfaces to one coefficient per contact,
 * with a shared default material standing in for a missing surface.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {
namespace {
const PhysicMaterial& Default() {
  static const PhysicMaterial material;
  return material;
}

// The larger enumerator picks the mode, so the enum's numeric order is part of the rule. 0.2 set
// to Average against 0.8 set to Multiply gives 0.16.
float Combine(float a, float b, PhysicMaterialCombine ca, PhysicMaterialCombine cb) {
  switch (std::max(ca, cb)) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  // Reached only by a value outside the enumerators.
  return (a + b) * 0.5f;
}
}  // namespace

void PhysicMaterial::Fields(FieldVisitor& v) {
  FIELD(v, dynamicFriction);
  FIELD(v, staticFriction);
  FIELD(v, bounciness);
  FIELD(v, frictionCombine);
  FIELD(v, bounceCombine);
}

float PhysicMaterial::CombinedFriction(const PhysicMaterial* a, const PhysicMaterial* b) {
  const PhysicMaterial& ma = a ? *a : Default();
  const PhysicMaterial& mb = b ? *b : Default();
  // Bullet has one coefficient per contact; the sliding one governs moving bodies.
  return std::max(0.f, Combine(ma.dynamicFriction, mb.dynamicFriction, ma.frictionCombine, mb.frictionCombine));
}

// Capped above as well, unlike friction: 1.5 and 0.9 average to 1.2 and return 1.
float PhysicMaterial::CombinedBounciness(const PhysicMaterial* a, const PhysicMaterial* b) {
  const PhysicMaterial& ma = a ? *a : Default();
  const PhysicMaterial& mb = b ? *b : Default();
  return std::clamp(Combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine), 0.f, 1.f);
}

}  // namespace engine

/*
 * Names a ragdoll bone's settings for a field visitor; a new member must be added here too for
 * visitors to see it.
 */
#include "engine/anim/RagdollProfile.h"

namespace engine {

void RagdollBone::Fields(FieldVisitor& v) {
  FIELD(v, bone);
  FIELD(v, parent);
  FIELD(v, shape);
  FIELD(v, center);
  FIELD(v, radius);
  FIELD(v, height);
  FIELD(v, direction);
  FIELD(v, size);
  FIELD(v, mass);
  FIELD(v, axis);
  FIELD(v, swingAxis);
  FIELD(v, lowTwist);
  FIELD(v, highTwist);
  FIELD(v, swing1);
  FIELD(v, swing2);
  FIELD(v, solverIterations);
}

}  // namespace engine

#include "engine/anim/RagdollProfile.h"

namespace engine {

void RagdollBone::Fields(FieldVisitor& v) {
  Field(v, "bone", bone);
  Field(v, "parent", parent);
  Field(v, "shape", shape);
  Field(v, "center", center);
  Field(v, "radius", radius);
  Field(v, "height", height);
  Field(v, "direction", direction);
  Field(v, "size", size);
  Field(v, "mass", mass);
  Field(v, "axis", axis);
  Field(v, "swingAxis", swingAxis);
  Field(v, "lowTwist", lowTwist);
  Field(v, "highTwist", highTwist);
  Field(v, "swing1", swing1);
  Field(v, "swing2", swing2);
}

}  // namespace engine

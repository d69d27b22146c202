#pragma once
// Settings records shared by the joints and the wheel's suspension.
#include <limits>

#include "engine/core/Fields.h"

namespace engine {

// A spring towards targetPosition (m, or degrees for an angle).
struct JointSpring {
  float spring = 0;          // N/m, or N·m/rad for an angle
  float damper = 0;          // N·s/m, or N·m·s/rad
  float targetPosition = 0;
  void Fields(FieldVisitor& v) {
    Field(v, "spring", spring);
    Field(v, "damper", damper);
    Field(v, "targetPosition", targetPosition);
  }
};

struct JointMotor {
  float targetVelocity = 0;  // degrees/s
  float force = 0;           // the most torque it may use, N·m
  bool freeSpin = false;     // only drives, never brakes
  void Fields(FieldVisitor& v) {
    Field(v, "targetVelocity", targetVelocity);
    Field(v, "force", force);
    Field(v, "freeSpin", freeSpin);
  }
};

struct JointLimits {
  float min = 0;  // degrees
  float max = 0;  // degrees
  float bounciness = 0;
  void Fields(FieldVisitor& v) {
    Field(v, "min", min);
    Field(v, "max", max);
    Field(v, "bounciness", bounciness);
  }
};

struct SoftJointLimit {
  float limit = 0;  // m, or degrees for angles
  float bounciness = 0;
  void Fields(FieldVisitor& v) {
    Field(v, "limit", limit);
    Field(v, "bounciness", bounciness);
  }
};

// A drive pulls an axis towards the joint's target with a spring and a damper.
struct JointDrive {
  float positionSpring = 0;  // N/m or N·m/rad
  float positionDamper = 0;  // N·s/m or N·m·s/rad
  float maximumForce = std::numeric_limits<float>::max();
  void Fields(FieldVisitor& v) {
    Field(v, "positionSpring", positionSpring);
    Field(v, "positionDamper", positionDamper);
    Field(v, "maximumForce", maximumForce);
  }
};

}  // namespace engine

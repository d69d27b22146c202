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
    FIELD(v, spring);
    FIELD(v, damper);
    FIELD(v, targetPosition);
  }
};

struct JointMotor {
  float targetVelocity = 0;  // degrees/s
  float force = 0;           // the most torque it may use, N·m
  bool freeSpin = false;     // only drives, never brakes
  void Fields(FieldVisitor& v) {
    FIELD(v, targetVelocity);
    FIELD(v, force);
    FIELD(v, freeSpin);
  }
};

struct JointLimits {
  float min = 0;  // degrees
  float max = 0;  // degrees
  float bounciness = 0;
  void Fields(FieldVisitor& v) {
    FIELD(v, min);
    FIELD(v, max);
    FIELD(v, bounciness);
  }
};

struct SoftJointLimit {
  float limit = 0;  // m, or degrees for angles
  float bounciness = 0;
  void Fields(FieldVisitor& v) {
    FIELD(v, limit);
    FIELD(v, bounciness);
  }
};

// A drive pulls an axis towards the joint's target with a spring and a damper.
struct JointDrive {
  float positionSpring = 0;  // N/m or N·m/rad
  float positionDamper = 0;  // N·s/m or N·m·s/rad
  float maximumForce = std::numeric_limits<float>::max();
  void Fields(FieldVisitor& v) {
    FIELD(v, positionSpring);
    FIELD(v, positionDamper);
    FIELD(v, maximumForce);
  }
};

}  // namespace engine

#pragma once
// Animates a motorcycle's fork after the frame's updates: it looks at the front wheel (its
// collider's pose, else WheelTarget, raised by HeightOffset; away from it with
// InvertLookAt) and stretches along its forward to reach it (distance + LenghtOffset,
// capped by MaxDistance when that is above 0).
#include "engine/core/Component.h"
#include "engine/physics/WheelCollider.h"

namespace game {

class MotorcycleSuspensionScaler final : public engine::Component {
  ENGINE_COMPONENT(MotorcycleSuspensionScaler)

 public:
  engine::Ref<engine::GameObject> WheelTarget;
  bool Scale = true;
  float LenghtOffset = 0;    // m
  float MaxDistance = 0;     // m, 0: no cap
  bool LookAt = true;
  bool InvertLookAt = false;
  float HeightOffset = 0;    // m
  engine::Ref<engine::WheelCollider> WheelColliderTarget;
  engine::Ref<engine::GameObject> HandleBarForwardDirection;  // its up keeps the fork's roll
  float Offset = 0.1f;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, WheelTarget);
    FIELD(v, Scale);
    FIELD(v, LenghtOffset);
    FIELD(v, MaxDistance);
    FIELD(v, LookAt);
    FIELD(v, InvertLookAt);
    FIELD(v, HeightOffset);
    FIELD(v, WheelColliderTarget);
    FIELD(v, HandleBarForwardDirection);
    FIELD(v, Offset);
  }

 protected:
  void LateUpdate() override;
};

}  // namespace game

#pragma once
// A visible suspension part that follows its wheel's travel: moved along one of its own
// axes by the travel, or turned about it by travel × angleFactor − offsetAngle degrees.
#include "engine/core/Component.h"

namespace game {

class Dravik_WheelCollider;

class Dravik_SuspensionArm final : public engine::Component {
  ENGINE_COMPONENT(Dravik_SuspensionArm)

 public:
  enum class SuspensionType { Position = 0, Rotation = 1 };
  enum class Axis { X = 0, Y = 1, Z = 2 };

  engine::Ref<Dravik_WheelCollider> wheelcollider;
  SuspensionType suspensionType = SuspensionType::Position;
  Axis axis = Axis::X;
  float offsetAngle = 30.f;   // degrees
  float angleFactor = 150.f;  // degrees per metre of travel

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  // Height of the wheel's drawn centre in its wheel collider's frame (m).
  float WheelHeight() const;

  engine::Vec3 orgPos_{0.f}, orgRot_{0.f};
  float startTravel_ = 0;
};

}  // namespace game

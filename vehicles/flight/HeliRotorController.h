#pragma once
// Spins one rotor of the helicopter about one of its local axes; the helicopter sets the speed.
#include "engine/core/Component.h"

namespace game {

class HeliRotorController final : public engine::Component {
  ENGINE_COMPONENT(HeliRotorController)

 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  static constexpr float kMaxSpeed = 3000.f;  // degrees per second

  Axis RotateAxis = Axis::Y;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, RotateAxis); }

  float RotarSpeed() const { return rotarSpeed_; }
  void SetRotarSpeed(float degreesPerSecond);

 protected:
  void Awake() override;
  void Update() override;

 private:
  float rotarSpeed_ = 0;    // degrees per second
  float rotateDegree_ = 0;  // degrees
  engine::Vec3 defaultRotation_{0.f};  // the rotor's local euler angles as built
};

}  // namespace game

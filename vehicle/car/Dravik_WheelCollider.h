#pragma once
// One wheel of a car, beside the engine's wheel collider on the same object. Each physics
// step (after its car's) it turns the car's state into motor, brake and steer torques for
// its own wheel, with traction control, anti-lock and stability braking; each frame it
// places the visible wheel model. At creation it sets the tyre curves of the behaviour
// preset.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace game {

class Dravik_CarControllerV3;

class Dravik_WheelCollider final : public engine::Component {
  ENGINE_COMPONENT(Dravik_WheelCollider)

 public:
  void Fields(engine::FieldVisitor& v) override;
  int ExecutionOrder() const override { return -10; }

  engine::Ref<engine::GameObject> wheelModel;  // replaced by its pivot at creation
  float camber = 0.f;                          // degrees
  engine::WheelFrictionCurve forwardFrictionCurve;
  engine::WheelFrictionCurve sidewaysFrictionCurve;
  float CarVolume = 1.f;  // 0..1
  float tractionFactor = 1.f;

  // The engine wheel collider on this object (looked up once).
  engine::WheelCollider* wheelCollider();
  Dravik_CarControllerV3* carController() const { return car_.Get(); }
  // Rolling speed, the x axis of the torque curves.
  float wheelSpeed() const { return wheelSpeed_; }
  float WheelRotation() const { return wheelRotation_; }

  // A copy of `curve` with these four values; stiffness unchanged.
  static engine::WheelFrictionCurve SetFrictionCurves(engine::WheelFrictionCurve curve, float extremumSlip,
                                                      float extremumValue, float asymptoteSlip,
                                                      float asymptoteValue);
  // Motor torque through traction control; brake torque through anti-lock braking.
  void ApplyMotorTorque(float torque);
  void ApplyBrakeTorque(float torque);
  // Whether traction control cut this wheel's torque, and anti-lock braking released its
  // brake, in the last physics step.
  bool TCSActive() const { return tcsActive_; }
  bool ABSActive() const { return absActive_; }
  void ApplySteering();
  void WheelAlign();

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void ApplyBehaviorFriction();
  void CreatePivot();
  bool IsFront() const;
  bool IsRear() const;

  engine::Ref<engine::WheelCollider> collider_;
  engine::Ref<Dravik_CarControllerV3> car_;
  engine::Ref<engine::Rigidbody> rigid_;
  float wheelRotation_ = 0;  // degrees, kept within 0..360
  float wheelSpeed_ = 0;
  bool setUp_ = false;
  bool tcsActive_ = false;
  bool absActive_ = false;
};

}  // namespace game

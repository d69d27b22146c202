#pragma once
// One road wheel of a tank, beside the engine's wheel collider on the same object: it cuts
// the motor above the tank's top speed or off the ground, sets the grip and spin damping of
// the ground it rolls on, and keeps the visible wheel on the ground and turning.
#include "engine/core/Component.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace game {

class Tormund_TankController;
struct TankGroundFrictions;

class Tormund_WheelCollider final : public engine::Component {
  ENGINE_COMPONENT(Tormund_WheelCollider)

 public:
  engine::Ref<engine::GameObject> wheelModel;  // the visible wheel

  void Fields(engine::FieldVisitor& v) override { FIELD(v, wheelModel); }
  // After the tank, before the wheel collider's own step.
  int ExecutionOrder() const override { return -5; }

  void ApplyMotorTorque(float torque);
  void ApplyBrakeTorque(float torque);
  void WheelAlign();

  engine::WheelCollider* wheelCollider() const { return wheelCollider_.Get(); }
  Tormund_TankController* tankController() const { return tank_.Get(); }
  float wheelRotation() const { return wheelRotation_; }  // degrees turned so far
  float wheelRPMToSpeed() const { return rpmToSpeed_; }
  float orgForwardStiffness() const { return orgForwardStiffness_; }
  float orgSidewaysStiffness() const { return orgSidewaysStiffness_; }

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void Frictions();
  void Apply(float forwardStiffness, float sidewaysStiffness, float minimumDamp, float maximumDamp);
  // The ground entry the wheel rolls on, or none.
  const TankGroundFrictions* GroundEntry(const engine::WheelHit& hit) const;

  engine::Ref<engine::Rigidbody> rigid_;
  engine::Ref<Tormund_TankController> tank_;
  engine::Ref<engine::WheelCollider> wheelCollider_;
  float wheelRotation_ = 0;
  float rpmToSpeed_ = 0;
  engine::WheelFrictionCurve forwardFrictionCurve_, sidewaysFrictionCurve_;
  float orgForwardStiffness_ = 1, orgSidewaysStiffness_ = 1;
};

}  // namespace game

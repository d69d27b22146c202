#pragma once
// The traffic car's own small driver: takes the CarWalker's outputs on the same object and
// turns them into wheel torques and steering (all four wheels driven, so that no axle spins
// and loses its side grip; brakes biased to the front),
// backing off in reverse while the walker says so,
// and serves the body's velocity in the car's axes as the walker's speed source. It also
// places the wheel models on their colliders' poses.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class CarWalker;
class Rigidbody;
class WheelCollider;
class GameObject;

class TrafficCarDriver final : public Component {
  ENGINE_COMPONENT(TrafficCarDriver)

 public:
  std::vector<Ref<WheelCollider>> frontWheels;
  std::vector<Ref<WheelCollider>> rearWheels;
  std::vector<Ref<GameObject>> wheelModels;  // in the order front, then rear
  float maxMotorTorque = 350.f;       // N·m per wheel at throttle 1
  float maxFrontBrakeTorque = 850.f;  // N·m per wheel at brake 1, short of locking
  float maxRearBrakeTorque = 400.f;   // N·m per wheel at brake 1
  float maxSteerAngle = 35.f;         // degrees at steering 1
  float steerRate = 120.f;            // degrees per second the wheels turn at most

  void Fields(FieldVisitor& v) override {
    FIELD(v, frontWheels);
    FIELD(v, rearWheels);
    FIELD(v, wheelModels);
    FIELD(v, maxMotorTorque);
    FIELD(v, maxFrontBrakeTorque);
    FIELD(v, maxRearBrakeTorque);
    FIELD(v, maxSteerAngle);
    FIELD(v, steerRate);
  }

  float SteerAngle() const { return steer_; }

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Drive(float steering, float brake, float throttle);
  Vec3 LocalVelocity() const;

  Ref<Rigidbody> body_;
  Ref<CarWalker> walker_;
  float steer_ = 0;  // degrees now on the front wheels
};

}  // namespace engine

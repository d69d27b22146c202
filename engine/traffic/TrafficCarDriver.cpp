/*
 * Puts the walker's steering, brake and throttle on the wheel colliders through the callback set
 * in OnEnable, and gives the walker its speed from the rigid body; once a frame the wheel models
 * follow the colliders.
 */
#include "engine/traffic/TrafficCarDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/traffic/CarWalker.h"

namespace engine {

void TrafficCarDriver::OnEnable() {
  body_.Reset(gameObject().GetComponent<Rigidbody>());
  steer_ = 0;
  walker_.Reset(gameObject().GetComponent<CarWalker>());
  if (CarWalker* walker = walker_.Get()) {
    walker->SetUpdateCallback([this](float steering, float brake, float throttle, bool) { Drive(steering, brake, throttle); });
    walker->SetVelocitySource([this] { return LocalVelocity(); });
  }
}

// z is the speed forwards, negative while rolling back; the result is zero without a body.
Vec3 TrafficCarDriver::LocalVelocity() const {
  const Rigidbody* body = body_.Get();
  return body ? transform().InverseTransformDirection(body->Velocity()) : Vec3(0.f);
}

void TrafficCarDriver::Drive(float steering, float brake, float throttle) {
  // Reversing flips only the motor torque; steering and brake go through as given.
  if (const CarWalker* walker = walker_.Get(); walker && walker->Reversing()) throttle = -throttle;
  const float target = math::Clamp(steering, -1.f, 1.f) * maxSteerAngle;
  // At 120° per second a 0.02 s step turns the wheels 2.4° at most, so full lock from straight
  // takes about 0.3 s.
  steer_ = math::MoveTowards(steer_, target, steerRate * Time::DeltaTime());
  for (const Ref<WheelCollider>& ref : frontWheels)
    if (WheelCollider* w = ref.Get()) {
      w->steerAngle = steer_;
      w->motorTorque = throttle * maxMotorTorque;
      w->brakeTorque = brake * maxFrontBrakeTorque;
    }
  for (const Ref<WheelCollider>& ref : rearWheels)
    if (WheelCollider* w = ref.Get()) {
      w->motorTorque = throttle * maxMotorTorque;
      w->brakeTorque = brake * maxRearBrakeTorque;
    }
}

void TrafficCarDriver::LateUpdate() {
  size_t i = 0;
  auto place = [this, &i](const std::vector<Ref<WheelCollider>>& wheels) {
    for (const Ref<WheelCollider>& ref : wheels) {
      GameObject* model = i < wheelModels.size() ? wheelModels[i].Get() : nullptr;
      // Counted before the skips, so a missing collider or model does not shift the later models
      // onto the wrong wheels.
      ++i;
      WheelCollider* w = ref.Get();
      if (!w || !model) continue;
      Vec3 position;
      Quat rotation;
      w->GetWorldPose(position, rotation);
      model->transform().SetPositionAndRotation(position, rotation);
    }
  };
  place(frontWheels);
  place(rearWheels);
}

}  // namespace engine

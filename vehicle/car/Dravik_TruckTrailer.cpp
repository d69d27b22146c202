#include "vehicle/car/Dravik_TruckTrailer.h"

#include <algorithm>

#include "engine/physics/WheelHit.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace game {

void Dravik_TruckTrailer::Fields(engine::FieldVisitor& v) {
  FIELD(v, COM);
  FIELD(v, wheelColliders);
  FIELD(v, antiRoll);
}

void Dravik_TruckTrailer::Start() {
  rigid_ = GetComponent<engine::Rigidbody>();
  carController_ = transform().Parent() != nullptr
                       ? transform().Parent()->gameObject().GetComponentInParent<Dravik_CarControllerV3>()
                       : nullptr;
  // Drawn as the truck is drawn: one interpolated behind a plain one would trail it by a
  // step, a gap at the hitch that grows with speed.
  const engine::Rigidbody* truck = carController_ ? carController_->Rigid() : nullptr;
  if (rigid_) rigid_->interpolation = truck ? truck->interpolation : engine::RigidbodyInterpolation::Interpolate;
  if (carController_) antiRoll = carController_->antiRollFrontHorizontal;
  leftWheels_.clear();
  rightWheels_.clear();
  for (const auto& wheel : wheelColliders) {
    if (!wheel) continue;
    (transform().InverseTransformPoint(wheel->transform().Position()).x < 0 ? leftWheels_ : rightWheels_)
        .push_back(wheel);
  }
}

float Dravik_TruckTrailer::Travel(const engine::WheelCollider& wheel) {
  engine::WheelHit hit;
  if (!wheel.GetGroundHit(hit)) return 1.f;
  // A wheel without travel cannot lean the trailer either way.
  if (wheel.suspensionDistance <= 0) return 0.f;
  const engine::Vec3 local = wheel.transform().InverseTransformPoint(hit.point);
  return (-local.y - wheel.radius) / wheel.suspensionDistance;
}

void Dravik_TruckTrailer::FixedUpdate() {
  engine::Rigidbody* body = rigid_.Get();
  if (body == nullptr) return;
  if (COM) body->SetCenterOfMass(transform().InverseTransformPoint(COM->transform().Position()));
  // Pairs run to the shorter side, so an unpaired wheel is left out rather than read past.
  for (size_t i = 0; i < Pairs(); ++i) {
    engine::WheelCollider* left = leftWheels_[i].Get();
    engine::WheelCollider* right = rightWheels_[i].Get();
    if (left == nullptr || right == nullptr) continue;
    const float force = (Travel(*left) - Travel(*right)) * antiRoll;
    if (left->isGrounded()) body->AddForceAtPosition(left->transform().Up() * -force, left->transform().Position());
    if (right->isGrounded()) body->AddForceAtPosition(right->transform().Up() * force, right->transform().Position());
  }
  const float throttle = carController_ ? carController_->EffectiveThrottleInput() : 0.f;
  for (const auto& wheel : wheelColliders)
    if (wheel) wheel->motorTorque = throttle;
}

}  // namespace game

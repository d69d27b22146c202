/*
 * Start records the part's local pose and the wheel's height as the rest state. Each frame Update
 * puts the part back in that pose and applies the height change since then, so errors do not build
 * up.
 */
#include "vehicle/car/Dravik_SuspensionArm.h"

#include "engine/physics/WheelCollider.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"

namespace game {

void Dravik_SuspensionArm::Fields(engine::FieldVisitor& v) {
  FIELD(v, wheelcollider);
  FIELD(v, suspensionType);
  FIELD(v, axis);
  FIELD(v, offsetAngle);
  FIELD(v, angleFactor);
}

float Dravik_SuspensionArm::WheelHeight() const {
  engine::WheelCollider* collider = wheelcollider ? wheelcollider->wheelCollider() : nullptr;
  if (collider == nullptr) return 0;
  engine::Vec3 position;
  engine::Quat rotation;
  collider->GetWorldPose(position, rotation);
  return collider->transform().InverseTransformPoint(position).y;
}

void Dravik_SuspensionArm::Start() {
  orgPos_ = transform().LocalPosition();
  orgRot_ = transform().LocalEulerAngles();
  startTravel_ = WheelHeight();
}

void Dravik_SuspensionArm::Update() {
  if (!wheelcollider) return;
  const float travel = WheelHeight() - startTravel_;
  // Restored first, because the axis and the turn below are taken from the rest rotation, not from
  // last frame's result.
  transform().SetLocalPosition(orgPos_);
  transform().SetLocalEulerAngles(orgRot_);
  const int i = static_cast<int>(axis);
  if (suspensionType == SuspensionType::Position) {
    const engine::Vec3 along = i == 0 ? transform().Right() : (i == 1 ? transform().Up() : transform().Forward());
    transform().SetPosition(transform().Position() + along * travel);
  } else {
    // With the default factors, 0.1 m of travel turns the part 0.1 × 150 − 30 = −15 degrees.
    engine::Vec3 about{0.f};
    about[i] = 1;
    transform().SetLocalRotation(transform().LocalRotation() *
                                 engine::math::AngleAxis(travel * angleFactor - offsetAngle, about));
  }
}

}  // namespace game

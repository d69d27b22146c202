// The package vehicle's seat: getting on and off by the enter-vehicle button, riding at the
// seat with hands and feet on the grips.
#include "character/controller/ThirdPersonController.h"
#include "character/input/QuennetInput.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/Math.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

namespace {

// How far to the left of the vehicle's origin the rider steps off, clear of its body.
float StepOffDistance(const Vehicle& vehicle) { return vehicle.TypeOfVehicle == Vehicle::Motorcycle ? 0.5f : 1.2f; }

}  // namespace

// Seat state is renewed on each call: while seated the body is pinned to PlayerLocation and the
// conflicting flags are forced, otherwise the capsule is made solid and gravity restored. The
// button is read after that, so boarding only sets IsDriving and the body reaches the seat on the
// next call.
void ThirdPersonController::DrivingState() {
  SetBool("driving", IsDriving);
  Vehicle* vehicle = VehicleInArea.Get();
  auto* capsule = GetComponent<engine::CapsuleCollider>();
  if (IsDriving && vehicle != nullptr) {
    CanMove = IsCrouched = IsJumping = IsArmed = false;
    VelocityFactor = 0;
    if (auto* carried = vehicle->GetComponent<engine::Rigidbody>(); carried != nullptr && Body)
      Body->SetVelocity(carried->Velocity());
    // Checked on each seated call, so a weapon drawn during the ride is put away again on the next
    // one.
    if (WeaponInUse) SetNullWeapon();
    WeaponIndex = -1;
    ArmedLayerWeight = 0;
    SetBool("crouched", false);
    SetBool("armed", false);
    SetBool("isgrounded", true);
    SetBool("running", false);
    SetFloat("bodyrotation", 0);
    if (const engine::GameObject* seat = vehicle->PlayerLocation.Get())
      transform().SetPositionAndRotation(seat->transform().Position(), seat->transform().Rotation());
    if (capsule) capsule->isTrigger = true;
    if (Body) Body->useGravity = false;
    vehicle->IsOn = true;
  } else {
    if (capsule) capsule->isTrigger = false;
    if (Body) Body->useGravity = true;
    if (vehicle) vehicle->IsOn = false;
  }
  if (QuennetInput::GetButtonDown(QuennetInput::EnterVehicleButton)) {
    if (IsDriving) {
      StopDriving();
      // Riding copies the seat's tilt, so keeping only the yaw stands the body upright. This comes
      // before the step-off because Right() is read from the new rotation: a motorcycle rider ends
      // 0.5 m to the left, level with the vehicle's origin.
      transform().SetRotation(math::Euler(0, Yaw(), 0));
      if (vehicle) {
        transform().SetPosition(vehicle->transform().Position() - transform().Right() * StepOffDistance(*vehicle));
        if (Body) Body->SetVelocity(Vec3(0.f));
      }
    } else if (vehicle) {
      IsDriving = true;
      ToEnterVehicle = false;
      IsReloading = false;
      SetLimbCollidersEnabled(false);
    }
  }
  // If the vehicle reference goes away during a ride, this ends it; otherwise IsDriving would stay
  // set and the limb colliders off.
  if (!vehicle && IsDriving) StopDriving();
}

// The vehicle is switched off even when nobody was seated, but the early return then leaves
// capsule, gravity and limb colliders as they are.
void ThirdPersonController::StopDriving() {
  const bool was = IsDriving;
  IsDriving = false;
  if (Vehicle* vehicle = VehicleInArea.Get()) vehicle->IsOn = false;
  if (!was) return;
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->isTrigger = false;
  if (Body) Body->useGravity = true;
  SetLimbCollidersEnabled(true);
}

// Reaches the limbs through the bodies of the Ragdoll on the animator's object; without an
// animator or that component nothing is switched.
void ThirdPersonController::SetLimbCollidersEnabled(bool on) {
  const engine::Ragdoll* rig = Anim ? Anim->GetComponent<engine::Ragdoll>() : nullptr;
  if (rig == nullptr) return;
  for (engine::Rigidbody* bone : rig->Bodies())
    for (engine::Collider* c : bone->gameObject().GetComponents<engine::Collider>()) c->SetEnabled(on);
}

// Anim is used unchecked here; OnAnimatorIK tests it before calling. A grip the vehicle leaves
// unset is skipped, so that limb gets no goal.
void ThirdPersonController::DrivingIK() {
  const Vehicle* vehicle = VehicleInArea.Get();
  if (vehicle == nullptr) return;
  using engine::AvatarIKGoal;
  const struct {
    AvatarIKGoal goal;
    const engine::Ref<engine::GameObject>& point;
  } grips[] = {{AvatarIKGoal::RightHand, vehicle->RightHandPositionIK},
               {AvatarIKGoal::LeftHand, vehicle->LeftHandPositionIK},
               {AvatarIKGoal::RightFoot, vehicle->RightFootPositionIK},
               {AvatarIKGoal::LeftFoot, vehicle->LeftFootPositionIK}};
  for (const auto& g : grips) {
    const engine::GameObject* point = g.point.Get();
    if (point != nullptr) Anim->HoldIKGoal(g.goal, point->transform());
  }
  if (HumanoidSpine && MainCamera) {
    Anim->SetLookAtWeight(0.9f, 0, 0.8f);
    Anim->SetLookAtPosition(HumanoidSpine->transform().Position() + MainCamera->transform().Forward() * 50.f);
  }
}

}  // namespace game

/*
 * Turns player input into wheel torque, steering and body attitude. The frame update probes the
 * ground, rights a tipped body, samples input and poses the wheel models; the physics step then
 * applies the stored steer, throttle, brake and OnFloor values to the wheel colliders and the
 * rigidbody. Input is sampled even while IsOn is false, so code that uses it has to test IsOn
 * itself. The order of WheelColliders matters: the front wheels come first, left before right on a
 * car.
 */
#include "character/vehicle/Vehicle.h"

#include <algorithm>
#include <cmath>

#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "character/input/QuennetInput.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using engine::Vec3;
namespace math = engine::math;

// The input values, steerAngle_ and lean_ are not visited, so they begin at their defaults.
void Vehicle::Fields(engine::FieldVisitor& v) {
  FIELD(v, TypeOfVehicle);
  FIELD(v, MaxVelocity);
  FIELD(v, TorqueForce);
  FIELD(v, BreakForce);
  FIELD(v, Friction);
  FIELD(v, AntiRoll);
  FIELD(v, WheelRotationVelocity);
  FIELD(v, WheelAngleMax);
  FIELD(v, MotocycleAngleMax);
  FIELD(v, KillPlayerWhenHitsTooHard);
  FIELD(v, VelocityToKillPLayer);
  FIELD(v, AirControl);
  FIELD(v, InAirForce);
  FIELD(v, WhatIsGround);
  FIELD(v, CenterOfMassPosition);
  FIELD(v, SteeringWheel);
  FIELD(v, MotorcycleBodyPivot);
  FIELD(v, MotorcycleRotZ);
  FIELD(v, PlayerLocation);
  FIELD(v, LeftHandPositionIK);
  FIELD(v, RightHandPositionIK);
  FIELD(v, LeftFootPositionIK);
  FIELD(v, RightFootPositionIK);
  FIELD(v, WheelColliders);
  FIELD(v, Wheels);
  FIELD(v, CheckOverturned);
  FIELD(v, OverturnedCheckOfsset);
  FIELD(v, OverturnedCheckScale);
  FIELD(v, GenerateOnStart);
  FIELD(v, VehicleMesh);
  FIELD(v, IsOn);
  FIELD(v, IsOverturned);
  FIELD(v, OnFloor);
  FIELD(v, ControllRotation);
}

void Vehicle::Start() {
  character_ = engine::FindObjectOfType<ThirdPersonController>(true);
  body_ = GetComponent<engine::Rigidbody>();
  // The pivot leaves the hierarchy because MotorcycleLean writes its world pose itself on each
  // physics step.
  if (TypeOfVehicle == Motorcycle)
    if (engine::GameObject* pivot = MotorcycleBodyPivot.Get()) pivot->transform().SetParent(nullptr, true);
  // The marker's local position is passed on unchanged, so it is measured from the marker's own
  // parent.
  if (engine::Rigidbody* b = body_.Get(); b != nullptr && CenterOfMassPosition)
    b->SetCenterOfMass(CenterOfMassPosition->transform().LocalPosition());
  if (GenerateOnStart) GenerateColliderCopy();
}

// Builds a separate collider object from the drawn mesh. Without a mesh it logs an error and
// leaves colliderCopy_ empty, which GroundCheck and FixedUpdate both test for.
void Vehicle::GenerateColliderCopy() {
  engine::MeshFilter* filter = VehicleMesh ? VehicleMesh->GetComponent<engine::MeshFilter>() : nullptr;
  if (filter == nullptr || !filter->sharedMesh) {
    engine::Log::Error("Mesh Collider Correct Generate: need a linked mesh");
    return;
  }
  const engine::Mesh& mesh = *filter->sharedMesh;
  std::vector<int> triangles;
  // Submeshes are joined into one index list, since the collider takes a single list for the whole
  // shape.
  for (int s = 0; s < mesh.SubMeshCount(); ++s)
    for (uint32_t i : mesh.Triangles(s)) triangles.push_back(static_cast<int>(i));
  engine::GameObject* copy = engine::GameObject::Create(kColliderCopyName, gameObject().GetScene());
  copy->SetLayer(kColliderCopyLayer);
  const engine::Transform& from = VehicleMesh->transform();
  copy->transform().SetPositionAndRotation(from.Position(), from.Rotation());
  // The copy has no parent, so it needs the mesh's full world scale as its local one. This is set
  // once: FixedUpdate refreshes only position and rotation.
  copy->transform().SetLocalScale(from.LossyScale());
  copy->AddComponent<engine::MeshCollider>()->SetMesh(mesh.Vertices(), std::move(triangles));
  colliderCopy_ = copy;
  // The copy answers rays (bullets, the camera) and pushes nothing: a mesh moved by hand
  // each step would shove whatever it passes through, the vehicle's own body first.
  for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(kColliderCopyLayer, layer);
}

void Vehicle::Update() {
  GroundCheck();
  OverturnCheck();
  ReadInput();
  FollowWheels();
}

// OnFloor means that something on the ground mask lies within 5 m below the centre of mass, not
// that a wheel touches it.
void Vehicle::GroundCheck() {
  engine::Rigidbody* b = body_.Get();
  const Vec3 from = b ? b->WorldCenterOfMass() : transform().Position();
  engine::RaycastHit hit;
  bool found = false;
  for (const engine::RaycastHit& h :
       engine::Physics::RaycastAll(from, -math::Up(), 5, static_cast<uint32_t>(WhatIsGround), engine::Physics::Triggers::Ignore)) {
    // The ray starts inside the vehicle, so its own colliders are skipped. The collider copy is
    // not a child and needs its own test.
    if (h.collider->transform().IsChildOf(transform()) || (colliderCopy_ && &h.collider->gameObject() == colliderCopy_.Get()))
      continue;
    hit = h;
    found = true;
    break;
  }
  if (found) {
    OnFloor = true;
    // A surface tagged Loop clears ControllRotation; other ground, or none, sets it.
    ControllRotation = !hit.collider->CompareTag("Loop");
    return;
  }
  ControllRotation = true;
  OnFloor = false;
  // The shortest turn from the body's up to world up is put on top of the current rotation, which
  // removes the tilt without choosing a new heading. The slerp covers only a part of it each
  // frame.
  const engine::Quat upright = math::FromToRotation(transform().Up(), math::Up()) * transform().Rotation();
  transform().SetRotation(math::Slerp(transform().Rotation(), upright, 2 * engine::Time::DeltaTime()));
}

void Vehicle::OverturnCheck() {
  if (!CheckOverturned) return;
  float roll = transform().EulerAngles().z;
  // Folds the angle into -180..180 so that both sides compare alike: 350 becomes -10 and counts as
  // upright, 300 becomes -60 and counts as tipped. A motorcycle leaning by the default 30 degrees
  // stays under the limit of 45.
  if (roll > 180) roll -= 360;
  if (std::abs(roll) <= 45) {
    IsOverturned = false;
    return;
  }
  bool touching = false;
  const Vec3 centre = transform().TransformPoint(OverturnedCheckOfsset);
  // OverlapBox is given half the size: the default 1 x 0.5 x 2 m box passes 0.5, 0.25, 1.
  for (engine::Collider* c : engine::Physics::OverlapBox(centre, OverturnedCheckScale * 0.5f, transform().Rotation(),
                                                         engine::Physics::kAllLayers, engine::Physics::Triggers::Ignore))
    touching = touching || !c->transform().IsChildOf(transform());
  IsOverturned = touching;
  if (!touching) {
    // Free of the ground: set back on its wheels, facing the way it did.
    transform().SetRotation(math::Euler(0, transform().EulerAngles().y, 0));
    // The spin that tipped the body would carry on after the reset, so it is stopped too.
    if (engine::Rigidbody* b = body_.Get()) b->SetAngularVelocity(Vec3(0.f));
  }
}

void Vehicle::ReadInput() {
  steer_ = QuennetInput::GetAxis(QuennetInput::MoveHorizontal);
  // A held jump button wins over the axis, giving full throttle even while the stick is pulled
  // back.
  throttle_ = QuennetInput::GetButton(QuennetInput::JumpButton) ? 1.f : QuennetInput::GetAxis(QuennetInput::MoveVertical);
  brake_ = QuennetInput::GetButton(QuennetInput::NextWeaponButton) || engine::Input::GetKey(engine::KeyCode::Space);
}

void Vehicle::FollowWheels() {
  // Collider and model are paired by index. The loop ends with the shorter list, and a pair with
  // an empty half is skipped.
  for (size_t i = 0; i < WheelColliders.size() && i < Wheels.size(); ++i) {
    engine::WheelCollider* w = WheelColliders[i].Get();
    engine::GameObject* model = Wheels[i].Get();
    if (w == nullptr || model == nullptr) continue;
    Vec3 p;
    engine::Quat q;
    w->GetWorldPose(p, q);
    model->transform().SetPositionAndRotation(p, q);
  }
  if (engine::GameObject* wheel = SteeringWheel.Get())
    wheel->transform().SetLocalRotation(math::Euler(0, 0, -steerAngle_ * 2));
}

void Vehicle::FixedUpdate() {
  if (engine::GameObject* copy = colliderCopy_.Get(); copy != nullptr && VehicleMesh) {
    const engine::Transform& from = VehicleMesh->transform();
    // The copy is not parented to the vehicle, so it has to be moved after the mesh here or it
    // would stay where it was created.
    copy->transform().SetPositionAndRotation(from.Position(), from.Rotation());
  }
  if (TypeOfVehicle == Motorcycle)
    MotorcycleLean();
  else
    AntiRollBar();
  CommonControl();
}

float Vehicle::Travel(engine::WheelCollider& wheel) const {
  engine::WheelHit hit;
  if (!wheel.GetGroundHit(hit)) return 1;
  const engine::Transform& t = wheel.transform();
  const Vec3 top = t.TransformPoint(wheel.center);
  const float below = math::Dot(top - hit.point, t.Up()) - wheel.radius;
  return math::Clamp01(below / std::max(wheel.suspensionDistance, 1e-3f));
}

void Vehicle::AntiRollBar() {
  engine::Rigidbody* b = body_.Get();
  if (b == nullptr || WheelColliders.size() < 2 || !WheelColliders[0] || !WheelColliders[1]) return;
  engine::WheelCollider& left = *WheelColliders[0];
  engine::WheelCollider& right = *WheelColliders[1];
  // With travel 0.2 on the left and 0.6 on the right, force is -0.4 x 50000 = -20000: the
  // compressed left side is pushed up and the right side down, against the roll. A wheel in the
  // air gets no push.
  const float force = (Travel(left) - Travel(right)) * AntiRoll;
  if (left.isGrounded()) b->AddForceAtPosition(left.transform().Up() * -force, left.transform().Position());
  if (right.isGrounded()) b->AddForceAtPosition(right.transform().Up() * force, right.transform().Position());
}

void Vehicle::MotorcycleLean() {
  engine::Rigidbody* b = body_.Get();
  if (b == nullptr) return;
  const float dt = engine::Time::DeltaTime();
  const Vec3 forward = transform().Forward();
  const float speed = std::abs(math::Dot(b->Velocity(), forward));
  // Lean grows with forward speed up to 5 m/s: full steer at 2.5 m/s with a 30 degree maximum aims
  // for -15. Without a rider the target is upright.
  const float target = IsOn && std::abs(steer_) > 0.2f ? -steer_ * MotocycleAngleMax * std::min(1.f, speed / 5) : 0.f;
  lean_ = math::Lerp(lean_, target, 3 * dt);
  if (OnFloor) {
    // Two wheels do not stand on their own: the roll is held where the rider leans it.
    const Vec3 e = transform().EulerAngles();
    // Removes only the spin about the forward axis; otherwise physics would keep rolling the body
    // away from the angle written next. Pitch and yaw spin remain.
    b->SetAngularVelocity(b->AngularVelocity() - forward * math::Dot(b->AngularVelocity(), forward));
    transform().SetRotation(math::Euler(e.x, e.y, lean_));
  }
  if (engine::GameObject* pivot = MotorcycleBodyPivot.Get())
    pivot->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
}

void Vehicle::CommonControl() {
  engine::Rigidbody* b = body_.Get();
  if (b == nullptr) return;
  // The cap covers the whole velocity, falling included, and keeps its direction.
  b->SetVelocity(math::ClampMagnitude(b->Velocity(), MaxVelocity));
  const float dt = engine::Time::DeltaTime();
  const float maxAngle = TypeOfVehicle == Motorcycle ? MotocycleAngleMax : WheelAngleMax;
  const float target = IsOn && std::abs(steer_) > 0.2f ? steer_ * maxAngle : 0.f;
  // With the defaults and a 0.02 s step the factor is 4 x 5 x 0.02 = 0.4, so a target of 22.5
  // degrees is approached from zero as 9, then 14.4.
  steerAngle_ = math::Lerp(steerAngle_, target, 4 * WheelRotationVelocity * dt);
  const size_t steered = TypeOfVehicle == Motorcycle ? 1 : 2;
  for (size_t i = 0; i < WheelColliders.size(); ++i) {
    engine::WheelCollider* w = WheelColliders[i].Get();
    if (w == nullptr) continue;
    if (i < steered) w->steerAngle = steerAngle_;
    // Braking cuts the drive, so motor and brake torque are not applied together. Negative
    // throttle gives negative torque, which is reverse.
    const bool driving = IsOn && throttle_ != 0 && !brake_;
    w->motorTorque = driving ? throttle_ * TorqueForce : 0.f;
    // Parked, or rolling without throttle, a quarter of the brake holds the wheels.
    w->brakeTorque = IsOn && brake_ ? BreakForce : (driving ? 0.f : BreakForce * 0.25f);
  }
  if (IsOn && AirControl && !OnFloor) {
    b->AddTorque(transform().Up() * (steer_ * InAirForce));
    b->AddTorque(transform().Right() * (throttle_ * InAirForce));
  }
}

void Vehicle::OnCollisionEnter(const engine::Collision& collision) {
  if (!IsOn || !KillPlayerWhenHitsTooHard) return;
  // Only the part along the vehicle's forward axis counts, from the front or from behind. A 40 m/s
  // impact at 60 degrees to that axis counts as 20 and is survived at the default limit of 30.
  const float speed = std::abs(math::Dot(collision.relativeVelocity, transform().Forward()));
  if (speed <= VelocityToKillPLayer) return;
  if (ThirdPersonController* rider = character_.Get())
    if (PlayerAbillitys* health = rider->Abillitys.Get()) health->Health = 0;
}

}  // namespace game

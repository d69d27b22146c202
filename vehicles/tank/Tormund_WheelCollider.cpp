/*
 * Links one wheel's physics to the ground and to its visible model. Awake caches the body, tank
 * and wheel collider and remembers the collider's own stiffness. Each FixedUpdate derives a speed
 * figure from the wheel's spin, then applies the grip and damping of the ground under it, falling
 * back to the remembered stiffness. Each Update places and turns the model with a ray of its own,
 * separate from the physics contact.
 */
#include "vehicles/tank/Tormund_WheelCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/tank/Tormund_GroundMaterials.h"
#include "vehicles/tank/Tormund_TankController.h"
#include "vehicles/tank/Tormund_TerrainSurface.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

void Tormund_WheelCollider::Awake() {
  rigid_ = GetComponentInParent<engine::Rigidbody>();
  tank_ = GetComponentInParent<Tormund_TankController>();
  wheelCollider_ = GetComponent<engine::WheelCollider>();
  engine::WheelCollider* wheel = wheelCollider_.Get();
  if (wheel == nullptr) return;
  // Counted here, not taken from the tank, which may not have gathered its wheels yet.
  if (const Tormund_TankController* tank = tank_.Get(); tank != nullptr && rigid_) {
    const size_t wheels = tank->GetComponentsInChildren<Tormund_WheelCollider>(true).size();
    // A tenth of the body's mass is shared among the wheels: 40000 with 16 wheels gives 250 each.
    wheel->mass = rigid_->mass / 10 / static_cast<float>(wheels);
  }
  forwardFrictionCurve_ = wheel->forwardFriction;
  sidewaysFrictionCurve_ = wheel->sidewaysFriction;
  // Saved before FixedUpdate overwrites the stiffness in the working curves; Frictions goes back
  // to these on ground without an entry.
  orgForwardStiffness_ = forwardFrictionCurve_.stiffness;
  orgSidewaysStiffness_ = sidewaysFrictionCurve_.stiffness;
}

void Tormund_WheelCollider::ApplyMotorTorque(float torque) {
  engine::WheelCollider* wheel = wheelCollider_.Get();
  if (wheel == nullptr) return;
  const Tormund_TankController* tank = tank_.Get();
  // The speed limit needs a tank, the ground test does not; brake torque is subject to neither.
  const bool cut = (tank != nullptr && tank->speed > tank->maxSpeed) || !wheel->isGrounded();
  wheel->motorTorque = cut ? 0.f : torque;
}

void Tormund_WheelCollider::ApplyBrakeTorque(float torque) {
  if (engine::WheelCollider* wheel = wheelCollider_.Get()) wheel->brakeTorque = torque;
}

void Tormund_WheelCollider::FixedUpdate() {
  const engine::WheelCollider* wheel = wheelCollider_.Get();
  if (wheel == nullptr) return;
  const float scale = rigid_ ? rigid_->transform().LossyScale().y : 1.f;
  rpmToSpeed_ = wheel->rpm() * wheel->radius / 2.9f * scale;
  Frictions();
}

void Tormund_WheelCollider::Apply(float forwardStiffness, float sidewaysStiffness, float minimumDamp,
                                  float maximumDamp) {
  engine::WheelCollider* wheel = wheelCollider_.Get();
  forwardFrictionCurve_.stiffness = forwardStiffness;
  sidewaysFrictionCurve_.stiffness = sidewaysStiffness;
  wheel->forwardFriction = forwardFrictionCurve_;
  wheel->sidewaysFriction = sidewaysFrictionCurve_;
  const float gas = tank_ ? tank_->effectiveGas() : 0.f;
  // More gas means less damping: with a minimum of 1 and a maximum of 6, gas 0 gives 6, 0.5 gives
  // 3.5 and 1 gives 1. Negative gas counts as 0.
  wheel->wheelDampingRate = maximumDamp + (minimumDamp - maximumDamp) * math::Clamp01(gas);
}

const TankGroundFrictions* Tormund_WheelCollider::GroundEntry(const engine::WheelHit& hit) const {
  const Tormund_GroundMaterials* ground = Tormund_GroundMaterials::Instance();
  if (ground == nullptr || hit.collider == nullptr) return nullptr;
  const engine::PhysicMaterial* material = hit.collider->sharedMaterial.Get();
  const TankGroundFrictions* found = nullptr;
  for (const TankGroundFrictions& entry : ground->frictions) {
    // The loop runs on after a match, so of two entries with the same material the later one wins.
    if (material != nullptr && entry.groundMaterial.Get() == material) found = &entry;
  }
  // The texture mix is consulted only for the terrain's own material, with the option on and no
  // direct match.
  if (found != nullptr || !ground->useTerrainSplatMapForGroundFrictions || material == nullptr ||
      material != ground->terrainPhysicMaterial.Get())
    return found;
  const auto mix = Tormund_TerrainSurface::GetTextureMix(wheelCollider_->transform().Position());
  if (!mix) return nullptr;
  const size_t layers = std::min(mix->size(), ground->terrainSplatMapIndex.size());
  for (size_t i = 0; i < layers; ++i) {
    const int index = ground->terrainSplatMapIndex[i];
    // A layer must hold more than half the mix to count: 0.6 and 0.4 select the first, an even 0.5
    // and 0.5 neither. Layers mapped to an index outside frictions are passed over.
    if ((*mix)[i] > 0.5f && index >= 0 && static_cast<size_t>(index) < ground->frictions.size())
      found = &ground->frictions[static_cast<size_t>(index)];
  }
  return found;
}

void Tormund_WheelCollider::Frictions() {
  engine::WheelHit hit;
  const bool grounded = wheelCollider_->GetGroundHit(hit);
  if (const TankGroundFrictions* entry = grounded ? GroundEntry(hit) : nullptr) {
    Apply(entry->forwardStiffness, entry->sidewaysStiffness, entry->minimumDamp, entry->maximumDamp);
    return;
  }
  const Tormund_GroundMaterials* ground = Tormund_GroundMaterials::Instance();
  const bool any = ground != nullptr && !ground->frictions.empty();
  // No original damping is stored, so the first entry's range is used, or 1 when there are no
  // entries.
  Apply(orgForwardStiffness_, orgSidewaysStiffness_, any ? ground->frictions.front().minimumDamp : 1.f,
        any ? ground->frictions.front().maximumDamp : 1.f);
}

void Tormund_WheelCollider::Update() { WheelAlign(); }

void Tormund_WheelCollider::WheelAlign() {
  const engine::WheelCollider* wheel = wheelCollider_.Get();
  if (wheel == nullptr) return;
  engine::GameObject* model = wheelModel.Get();
  if (model == nullptr) {
    engine::Log::Error(engine::Str(gameObject().Name(), " wheel of the ", tank_ ? tank_->gameObject().Name() : "tank",
                                   " is missing wheel model. This wheel is disabled"));
    // Also keeps the error from being logged every frame.
    SetEnabled(false);
    return;
  }
  const engine::Transform& t = wheel->transform();
  const Vec3 centre = t.TransformPoint(wheel->center);
  const Vec3 up = t.Up();
  const float scale = tank_ ? tank_->transform().LocalScale().y : 1.f;
  engine::RaycastHit hit;
  const engine::Transform* own = tank_ ? &tank_->transform() : &transform();
  if (engine::Physics::RaycastOutside(centre, -up, hit, (wheel->suspensionDistance + wheel->radius) * scale,
                                     engine::Physics::kDefaultRaycastLayers, {own})) {
    model->transform().SetPosition(hit.point + up * wheel->radius);
  } else {
    // Nothing within reach: the wheel hangs at full suspension travel.
    model->transform().SetPosition(centre - up * wheel->suspensionDistance);
  }
  // Turns per minute times 6 are degrees per second: 60 rpm over 0.02 s adds 7.2 degrees. The wrap
  // at 360000 is 1000 whole turns, so the model does not jump, and the float stays small enough to
  // be precise.
  wheelRotation_ = math::Repeat(wheelRotation_ + wheel->rpm() * 6 * engine::Time::DeltaTime(), 360000.f);
  model->transform().SetRotation(t.Rotation() * math::Euler(wheelRotation_, wheel->steerAngle, 0));
}

}  // namespace game

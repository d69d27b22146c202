/*
 * Lets a track bone follow the ground by casting a ray on each physics step. Start slips a holder
 * between the bone and its parent; the holder keeps the rest pose and moves with the parent, while
 * FixedUpdate moves only the bone. The tank's wheel list must be filled before Start reads it,
 * since without a reference wheel the bone is left where it is.
 */
#include "vehicles/tank/Tormund_TrackBone.h"

#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "vehicles/tank/Tormund_TankController.h"
#include "vehicles/tank/Tormund_WheelCollider.h"

namespace game {

using engine::Vec3;

namespace {
constexpr float kRaise = 0.2f;        // m the ray starts above the bone's rest
constexpr float kAboveGround = 0.05f;  // m
}  // namespace

void Tormund_TrackBone::Start() {
  tank_ = GetComponentInParent<Tormund_TankController>();
  if (const Tormund_TankController* tank = tank_.Get(); tank != nullptr && !tank->wheelColliders_L().empty())
    reference_ = tank->wheelColliders_L().front().Get();
  engine::GameObject* holder = engine::GameObject::Create(gameObject().Name());
  holder->transform().SetParent(transform().Parent(), false);
  // The holder takes the bone's pose before the bone goes under it, so that a local position of
  // zero is the rest.
  holder->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
  transform().SetParent(&holder->transform(), true);
  holder_ = holder;
}

void Tormund_TrackBone::FixedUpdate() {
  const Tormund_TankController* tank = tank_.Get();
  const Tormund_WheelCollider* reference = reference_.Get();
  const engine::GameObject* holder = holder_.Get();
  if (tank == nullptr || reference == nullptr || reference->wheelCollider() == nullptr || holder == nullptr) return;
  const float travel = reference->wheelCollider()->suspensionDistance;
  const Vec3 down = -tank->transform().Up();
  // Starting above the rest lets the ray meet ground that rises past it. With 0.3 m of travel the
  // ray is 0.5 m long and ends 0.3 m below the rest.
  const Vec3 from = holder->transform().Position() - down * kRaise;
  engine::RaycastHit hit;
  if (engine::Physics::RaycastOutside(from, down, hit, travel + kRaise, engine::Physics::kDefaultRaycastLayers,
                                     {&tank->transform()})) {
    transform().SetPosition(hit.point - down * kAboveGround);
  } else {
    // With no ground in reach the bone is offset by the full travel along the holder's own z axis.
    transform().SetLocalPosition(Vec3(0, 0, -travel));
  }
}

}  // namespace game

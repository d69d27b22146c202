#include "vehicles/boarding/ReqFromMobile.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace math = engine::math;

// The phone page's buttons name these handlers.
void ReqFromMobile::Awake() {
  OnMessage("Req_Motobike", [this](const std::any&) { Req_Motobike(); });
  OnMessage("Req_Helicopter", [this](const std::any&) { Req_Helicopter(); });
  OnMessage("Req_Jetpack", [this](const std::any&) { Req_Jetpack(); });
  OnMessage("Req_Bycicle", [this](const std::any&) { Req_Bycicle(); });
  OnMessage("Req_Tank", [this](const std::any&) { Req_Tank(); });
}

void ReqFromMobile::Summon(engine::GameObject* vehicle) {
  engine::GameObject* player = Player.Get();
  if (vehicle == nullptr || player == nullptr) return;
  const engine::Transform& p = player->transform();
  if (math::Distance(p.Position(), vehicle->transform().Position()) <= kFarEnough) return;
  // A wall ahead would swallow the vehicle, and it could not be called again from here:
  // it comes down short of the wall instead.
  float ahead = kAhead;
  const engine::Vec3 chest = p.Position() + engine::Vec3(0, 1, 0);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(chest, p.Forward(), hit, kAhead) && !hit.collider->transform().IsChildOf(vehicle->transform()))
    ahead = std::max(hit.distance - 2.f, 0.f);
  vehicle->transform().SetPosition(p.Position() + p.Forward() * ahead + engine::Vec3(0, kAbove, 0));
  vehicle->transform().SetLocalRotation(math::Identity());
  if (auto* body = vehicle->GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(engine::Vec3(0.f));
    body->SetAngularVelocity(engine::Vec3(0.f));
  }
}

}  // namespace game

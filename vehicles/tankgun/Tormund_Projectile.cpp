/*
 * Carries a shell from launch to blast. The life timer and the first contact both lead into
 * Explode, which gathers the bodies around the shell, frees and pushes them, hands their receivers
 * one shared hit record and then destroys the shell.
 */
#include "vehicles/tankgun/Tormund_Projectile.h"

#include <algorithm>
#include <vector>

#include "character/combat/DamageReceiver.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

void Tormund_Projectile::Start() {
  if (!rigid) rigid = GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = rigid.Get()) {
    body->collisionDetectionMode = engine::CollisionDetectionMode::ContinuousDynamic;
    body->interpolation = engine::RigidbodyInterpolation::Interpolate;
  }
}

void Tormund_Projectile::OnEnable() {
  // Overwrites the values loaded through Fields, so a force of 300000 set on the asset becomes
  // 20000 here.
  explosionForce = kEnabledForce;
  explosionRadius = kEnabledRadius;
}

void Tormund_Projectile::Update() {
  lifeTimer_ += engine::Time::DeltaTime();
  if (lifeTimer_ > static_cast<float>(lifeTimeOfTheBullet)) Explode();
}

void Tormund_Projectile::OnCollisionEnter(const engine::Collision&) { Explode(); }

void Tormund_Projectile::Explode() {
  if (exploded_) return;
  // Set before any other work, so a further contact or an expired timer returns above.
  exploded_ = true;
  const engine::Vec3 centre = transform().Position();
  if (const engine::GameObject* effect = explosionTemplate.Get())
    engine::Instantiate(*effect, centre, transform().Rotation());
  DamageHit hit;
  hit.kind = DamageHit::Kind::Shell;
  hit.point = centre;
  hit.direction = transform().Forward();
  hit.source = &gameObject();
  std::vector<engine::Rigidbody*> reached;
  for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, kBlastReach)) {
    engine::GameObject& object = collider->gameObject();
    if (&object == &gameObject()) continue;
    // Only a collider on the body's own object counts: parts below a body are skipped.
    engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>();
    // The search yields colliders, so a body with three of them on its object turns up three times
    // and is handled the first time.
    if (body == nullptr || std::find(reached.begin(), reached.end(), body) != reached.end()) continue;
    reached.push_back(body);
    // Cleared before the push, because a kinematic body does not respond to forces.
    body->isKinematic = false;
    body->AddExplosionForce(explosionForce, centre, explosionRadius, kUpwardsModifier);
    // Copied first: a receiver may change the object's components as it is wrecked.
    const std::vector<DamageReceiver*> receivers = object.GetComponents<DamageReceiver>();
    for (DamageReceiver* receiver : receivers) receiver->ReceiveHit(hit);
  }
  engine::Destroy(&gameObject());
}

}  // namespace game

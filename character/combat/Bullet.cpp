/*
 * Moves a bullet to its aim point and turns the first contact into a hit, its effects and the
 * bullet's removal. Aim must run before Start, where a Teleport bullet jumps to FinalPoint.
 * FixedUpdate then steps the bullet and on arrival gives it a last velocity into the surface; the
 * contact this brings reaches Strike through OnCollisionEnter. removalPending_ and struck_ keep
 * arrival and strike from being handled twice.
 */
#include "character/combat/Bullet.h"

#include "character/combat/DamageReceiver.h"
#include "character/controller/PlayerAbillitys.h"
#include "engine/assets/LayerTable.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

void Bullet::Aim(const Vec3& point, const Vec3& normal) {
  FinalPoint = point;
  DestroyBulletRotation = normal;
  HasTarget = true;
}

// Matches part of the name, so a copy with a suffix, such as "RPGBullet(Clone)", is a rocket too.
bool Bullet::IsRocket() const { return gameObject().Name().find("RPGBullet") != std::string::npos; }

void Bullet::Start() {
  // Bullets pass each other, pellets of one shot included, without pushing one another off.
  // Set once: changing the matrix sends every collider through the broadphase again.
  if (const int layer = engine::LayerTable::NameToLayer("Bullet");
      layer >= 0 && gameObject().Layer() == layer && !engine::Physics::GetIgnoreLayerCollision(layer, layer))
    engine::Physics::IgnoreLayerCollision(layer, layer);
  body_ = GetComponent<engine::Rigidbody>();
  if (body_) {
    // At 300 m/s a 0.02 s step covers 6 m, so testing the end points alone would miss a thin wall.
    body_->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
    if (MovementType == BulletMovement::Physics) {
      body_->SetVelocity(transform().Forward() * BulletVelocity);
    } else {
      body_->useGravity = false;
    }
  }
  if (MovementType == BulletMovement::Teleport && HasTarget) transform().SetPosition(FinalPoint);
}

void Bullet::FixedUpdate() {
  const float dt = engine::Time::DeltaTime();
  if (MovementType != BulletMovement::Physics) {
    if (HasTarget && !removalPending_) {
      // MoveTowards stops on the point instead of passing it, which is what lets the tiny distance
      // test below succeed.
      transform().SetPosition(math::MoveTowards(transform().Position(), FinalPoint, BulletVelocity * dt));
    } else if (!HasTarget) {
      // A physics bullet already flies by its velocity; stepping it too would double its speed.
      transform().Translate(Vec3(0, 0, BulletVelocity * dt), engine::Space::Self);
    }
  }
  if (HasTarget && !removalPending_ && math::SqrMagnitude(transform().Position() - FinalPoint) < 1e-10f) {
    // From here on the stepping above is skipped, so it can't pull the bullet back out of the
    // contact.
    removalPending_ = true;
    engine::Destroy(&gameObject(), kAfterArrivalSeconds);
    // On into the surface, so that the contact pushes what it struck.
    if (body_) body_->SetVelocity(transform().Forward() * BulletVelocity);
  }
}

void Bullet::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject != nullptr) Strike(*collision.gameObject);
}

void Bullet::HarmPlayerNearRocket() const {
  PlayerAbillitys* player = engine::FindObjectOfType<PlayerAbillitys>();
  if (player == nullptr) return;
  if (math::Distance(player->transform().Position(), transform().Position()) < kRocketHarmRadius) player->Health -= kRocketHarm;
}

void Bullet::Strike(engine::GameObject& struck) {
  if (struck_) return;
  if (IsRocket()) HarmPlayerNearRocket();
  DamageHit hit;
  hit.kind = IsRocket() ? DamageHit::Kind::Rocket : DamageHit::Kind::Bullet;
  hit.point = HasTarget ? FinalPoint : transform().Position();
  hit.direction = transform().Forward();
  hit.source = &gameObject();
  const HitDelivery delivered = DeliverHit(struck, hit);
  // Left before struck_ is set, so the bullet can still strike something else.
  if (struck.CompareTag("Bullet")) return;  // bullets pass each other
  struck_ = true;
  if (!HasTarget) FinalPoint = transform().Position();
  const engine::Quat rotation = transform().Rotation();
  if (delivered.marks && DestroyBulletParticle) {
    const engine::Quat turn = math::FromToRotation(transform().Forward(), DestroyBulletRotation);
    engine::Destroy(engine::Instantiate(*DestroyBulletParticle, FinalPoint, turn * rotation), kEffectSeconds);
  }
  if (delivered.marks && MovementType != BulletMovement::Physics && BulletHole) {
    // Turns the hole's up axis onto the surface normal; the 1 mm shift along it then lifts the
    // hole off the surface, so that the two don't flicker.
    const engine::Quat turn = math::FromToRotation(transform().Up(), DestroyBulletRotation);
    engine::GameObject* hole = engine::Instantiate(*BulletHole, FinalPoint, turn * rotation);
    hole->transform().Translate(Vec3(0, 0.001f, 0), engine::Space::Self);
    hole->transform().SetParent(&struck.transform(), true);
    engine::Destroy(hole, kHoleSeconds);
  }
  engine::Destroy(&gameObject());
}

}  // namespace game

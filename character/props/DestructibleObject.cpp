/*
 * Collision and trigger callbacks decide whether a hit counts and pass it to Break, which spawns
 * the fractured template, schedules removal of both objects and may ask the camera rig for slow
 * motion. They share broken_, so only the first accepted hit has an effect.
 */
#include "character/props/DestructibleObject.h"

#include "character/camera/CamPivotController.h"
#include "character/controller/ThirdPersonController.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

namespace {

bool IsBullet(const engine::Collision& c) { return c.gameObject != nullptr && c.gameObject->CompareTag("Bullet"); }

}  // namespace

void DestructibleObject::OnCollisionEnter(const engine::Collision& collision) {
  // A bullet breaks it at any speed. Other hits must carry a rigid body and exceed the limit: 5
  // m/s exactly does nothing.
  if (IsBullet(collision) ||
      (collision.rigidbody != nullptr && engine::math::Magnitude(collision.relativeVelocity) > kBreakingSpeed))
    Break();
}

void DestructibleObject::OnCollisionStay(const engine::Collision& collision) {
  if (IsBullet(collision)) Break();
}

void DestructibleObject::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("Bullet")) Break();
}

void DestructibleObject::Break() {
  // Marked at once and whatever follows: a second hit in the same step, or an object with
  // no broken version, must not break (or complain, or slow time) again.
  if (broken_) return;
  broken_ = true;
  if (!FracturedObject) {
    engine::Log::Warning("There is no 'Fractured Object' linked in " + gameObject().Name());
    return;
  }
  engine::GameObject* pieces =
      engine::Instantiate(*FracturedObject, transform().Position() + PositionOffset, transform().Rotation());
  // The object outlives this call by 0.01 s, so more hits can still arrive; broken_ turns them
  // away.
  engine::Destroy(&gameObject(), 0.01f);
  engine::Destroy(pieces, TimeToDestroy);
  const ThirdPersonController* player = engine::FindObjectOfType<ThirdPersonController>();
  const bool jumping = DoSlowmotionWhenPlayerIsJumping && player != nullptr && player->IsJumping;
  if (DoSlowmotionWhenDestroy || jumping) {
    if (CamPivotController* rig = engine::FindObjectOfType<CamPivotController>()) rig->DoSlowMotion(0.1f, 5);
  }
}

}  // namespace game

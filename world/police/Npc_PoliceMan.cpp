/*
 * Drives an armed man from pursuit to death. Each frame Update probes the ground, asks
 * PlayerTarget for the player's object and hands its position to Navigate, which steers the agent
 * and, in range, calls Shooting. Shooting and two chained coroutines share ShootTimer_ and
 * IsReloading_ to alternate bursts and pauses. Hits and collisions meet in DeadWithPlayer, where
 * IsDead_ is latched; movement, firing and damage all check that flag.
 */
#include "world/police/Npc_PoliceMan.h"

#include "character/controller/PlayerAbillitys.h"
#include "engine/core/Find.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/minimap/MinimapIcon.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "world/people/PedestrianController.h"
#include "world/police/PoliceChaseV3.h"

namespace game {

void Npc_PoliceMan::Fields(engine::FieldVisitor& v) {
  FIELD(v, Health);
  FIELD(v, DecraseHealth);
  FIELD(v, DistanceToGone);
  FIELD(v, TimeBurestShoot);
  FIELD(v, TimeToReload);
  FIELD(v, ShootSpread);
  FIELD(v, raycastDistance);
  FIELD(v, HealthSlider);
  FIELD(v, Agent);
  FIELD(v, Hips);
  FIELD(v, FlashGun);
  FIELD(v, Npc_Bullet);
  FIELD(v, ShootPos);
  FIELD(v, GunShot);
  FIELD(v, ScreamSoundsMan);
}

void Npc_PoliceMan::Start() {
  ShootSpread = 1.5f;
  Anim_.Reset(gameObject().GetComponent<engine::Animator>());
  // An agent assigned through the fields wins; the one on his own object is only the fallback.
  if (!Agent) Agent.Reset(gameObject().GetComponent<engine::NavMeshAgent>());
  Audio_.Reset(gameObject().GetComponent<engine::AudioSource>());
  SetRagdoll(false);
  if (Audio_) Audio_->SetVolume(DATA::GetFloat(SavedKeys::kEffectVol));
  // Solid while he lives; DeadWithPlayer turns it into a trigger.
  if (auto* own = gameObject().GetComponent<engine::Collider>()) own->isTrigger = false;
  if (Anim_) Anim_->SetEnabled(true);
  ShowHealth();
}

void Npc_PoliceMan::ShowHealth() {
  if (HealthSlider) HealthSlider->SetValue(Health);
}

void Npc_PoliceMan::Update() {
  IsGrounded_ = engine::Physics::Raycast(transform().Position(), engine::Vec3(0, -1, 0), raycastDistance);
  const engine::GameObject* target = player_.Get();
  const engine::Transform* player = target ? &target->transform() : nullptr;
  // Without a player he neither moves nor is removed for distance.
  if (player == nullptr) return;
  const engine::Vec3 at = player->Position();
  Navigate(at);
  if (engine::math::Distance(transform().Position(), at) > DistanceToGone) {
    // Taken off the list before removal, so he no longer counts toward the chase's strength.
    if (auto* chase = PoliceChaseV3::Find()) chase->Forget(gameObject());
    engine::Destroy(&gameObject());
  }
}

void Npc_PoliceMan::Navigate(const engine::Vec3& player) {
  engine::NavMeshAgent* agent = Agent.Get();
  if (agent == nullptr) return;
  if (IsDead_) {
    // The agent would otherwise go on moving the object while the ragdoll falls.
    agent->SetEnabled(false);
    return;
  }
  if (!agent->IsOnNavMesh()) {
    // Dropped from a car or spawned in the air: he lands on the mesh before he runs.
    agent->SetEnabled(IsGrounded_);
    return;
  }
  agent->SetDestination(player);
  const bool inRange = agent->RemainingDistance() < agent->stoppingDistance;
  // In range the agent stops turning him, so it does not compete with the rotation set below.
  agent->updateRotation = !inRange;
  if (Anim_) Anim_->SetBool("Shoot", inRange);
  if (!inRange) return;
  engine::Vec3 flat = player - transform().Position();
  flat.y = 0;
  // Standing on the same spot as the player gives no direction to look in, so the old rotation
  // stays.
  if (engine::math::Magnitude(flat) > 1e-4f) {
    // The blend reaches 1 for any frame of 5 ms or longer: at 60 frames a second 200 / 60 is about
    // 3.3, clamped to 1, and he faces the player at once.
    const float blend = engine::math::Clamp01(200.f * engine::Time::DeltaTime());
    transform().SetRotation(engine::math::Slerp(transform().Rotation(), engine::math::LookRotation(flat), blend));
  }
  // The muzzle takes the player's full position, height included, so shots go up or down while the
  // body stays upright.
  if (ShootPos) ShootPos->transform().LookAt(player);
  Shooting();
}

// Fires one shot per call and adds that frame's time, so only frames spent firing use up the
// burst. Leaving the range pauses it, and coming back continues from the same ShootTimer_.
void Npc_PoliceMan::Shooting() {
  if (IsDead_) return;
  if (ShootTimer_ >= TimeBurestShoot) {
    // ShootTimer_ stays at its limit until ResumeShooting clears it, so this branch is taken every
    // frame of the pause; the flag keeps it to one reload.
    if (!IsReloading_) {
      IsReloading_ = true;
      StartCoroutine(ReloadAfterBurst());
    }
    return;
  }
  const engine::Transform* muzzle = ShootPos ? &ShootPos->transform() : nullptr;
  if (muzzle != nullptr && Npc_Bullet) {
    // The spread moves the starting point, not the direction: bullets leave from a cube around the
    // muzzle and fly parallel.
    const engine::Vec3 spread(engine::Random::Range(-ShootSpread, ShootSpread),
                              engine::Random::Range(-ShootSpread, ShootSpread),
                              engine::Random::Range(-ShootSpread, ShootSpread));
    engine::GameObject* bullet = engine::Instantiate(*Npc_Bullet, muzzle->Position() + spread, muzzle->Rotation());
    bullet->SetActive(true);
    if (auto* body = bullet->GetComponent<engine::Rigidbody>()) {
      // VelocityChange ignores mass, so a heavier bullet template flies no slower.
      body->AddForce(muzzle->Forward() * kMuzzleSpeed, engine::ForceMode::VelocityChange);
    }
  }
  if (FlashGun) FlashGun->Play();
  if (Audio_) {
    Audio_->pitch = engine::Random::Range(0.9f, 1.1f);
    Audio_->PlayOneShot(GunShot);
  }
  ShootTimer_ += engine::Time::DeltaTime();
}

engine::Routine Npc_PoliceMan::ReloadAfterBurst() {
  if (Anim_) Anim_->SetBool("Reload", true);
  co_await engine::WaitSeconds(TimeToReload);
  if (Anim_) Anim_->SetBool("Reload", false);
  StartCoroutine(ResumeShooting());
}

// Adds half a second after the reload animation ends: with the default TimeToReload of 2 the guns
// are silent for 2.5 s. Timer and flag are cleared together, since either one left set would block
// the next burst or its reload.
engine::Routine Npc_PoliceMan::ResumeShooting() {
  co_await engine::WaitSeconds(0.5f);
  ShootTimer_ = 0;
  IsReloading_ = false;
}

void Npc_PoliceMan::RecivePlayerBullets() {
  if (IsDead_) return;
  Health -= DecraseHealth;
  ShowHealth();
  // With the defaults, 100 health at 5 a hit, the twentieth hit brings it to 0 and kills.
  if (Health <= 0) DeadWithPlayer();
}

// Rockets and shells kill whatever health is left; every other kind costs the same as one bullet.
void Npc_PoliceMan::ReceiveHit(const DamageHit& hit) {
  if (hit.kind == DamageHit::Kind::Rocket || hit.kind == DamageHit::Kind::Shell) {
    DeadWithPlayer();
  } else {
    RecivePlayerBullets();
  }
}

void Npc_PoliceMan::DeadWithPlayer() {
  if (IsDead_) return;
  Health = 0;
  ShowHealth();
  IsDead_ = true;
  SetRagdoll(true);
  if (auto* own = gameObject().GetComponent<engine::Collider>()) own->isTrigger = true;
  // A running animator would keep posing the bones against the ragdoll.
  if (Anim_) Anim_->SetEnabled(false);
  PlayScreamSound();
  PedestrianController::PanicAround(transform().Position());
  if (auto* chase = PoliceChaseV3::Find()) {
    // Forgotten now rather than at removal, so a body on the ground does not hold back
    // replacements.
    chase->Forget(gameObject());
    chase->KillPeopoleCalled();
  }
  engine::Destroy(&gameObject(), 3.f);
}

void Npc_PoliceMan::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject == nullptr || !collision.gameObject->CompareTag("Player")) return;
  // Tests the other body's own speed, not the relative one, so running into a parked car does not
  // kill him.
  if (collision.rigidbody != nullptr && engine::math::Magnitude(collision.rigidbody->Velocity()) > kRunOverSpeed) {
    DeadWithPlayer();
  }
}

void Npc_PoliceMan::SetRagdoll(bool on) {
  // A generated humanoid makes its ragdoll's bodies on demand; they go limp with the rest.
  if (auto* ragdoll = gameObject().GetComponent<engine::Ragdoll>()) {
    if (on && ragdoll->Build()) ragdoll->SetSimulated(true);
    // Switching off touches only a ragdoll that already exists, so a living man does not get one
    // built for him at Start.
    if (!on && ragdoll->Built()) ragdoll->SetSimulated(false);
  }
  const engine::GameObject* hips = Hips.Get();
  if (hips == nullptr) return;
  for (auto* body : hips->GetComponentsInChildren<engine::Rigidbody>()) {
    body->interpolation = engine::RigidbodyInterpolation::Interpolate;
    // Kinematic bones follow the animation; physics moves them only once he is dead.
    body->isKinematic = !on;
  }
  for (auto* collider : hips->GetComponentsInChildren<engine::Collider>()) collider->SetEnabled(on);
}

void Npc_PoliceMan::PlayScreamSound() {
  engine::AudioSource* audio = Audio_.Get();
  if (audio == nullptr || ScreamSoundsMan.empty()) return;
  audio->SetClip(ScreamSoundsMan[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ScreamSoundsMan.size())))]);
  // The delay has to stay below the 3 s that DeadWithPlayer leaves him, or the object is gone
  // before the sound plays.
  Invoke("PlayScream", 0.5f, [this] {
    if (Audio_) Audio_->Play();
  });
}

void Npc_PoliceMan::OnDestroy() {
  if (auto* icon = gameObject().GetComponent<engine::MinimapIcon>()) icon->Remove();
}

}  // namespace game

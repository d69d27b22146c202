#pragma once
// A policeman on foot. He runs to the player on the navigation mesh and, once within his
// agent's stopping distance, turns to the player and fires bursts, reloading between them.
// Bullets and punches cost him health; being shot down, blown up or run over kills him:
// he goes limp, screams, sends the pedestrians within 50 m running, leaves the chase, reports
// one kill and is gone 3 s later. A dead man takes no more hits, so a corpse is never
// counted twice.
#include <vector>

#include "character/combat/DamageReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "world/police/PlayerTarget.h"

namespace game {

class Npc_PoliceMan final : public engine::Component, public DamageReceiver {
  ENGINE_COMPONENT(Npc_PoliceMan)

 public:
  static constexpr float kMuzzleSpeed = 50.f;  // m/s given to each bullet
  static constexpr float kRunOverSpeed = 5.f;  // m/s of a "Player" body that kills him

  float Health = 100;
  float DecraseHealth = 5;      // per player bullet or punch
  float DistanceToGone = 150;   // m from the player at which he is removed
  float TimeBurestShoot = 1;    // s of firing in one burst
  float TimeToReload = 2;       // s
  float ShootSpread = 1;        // m per axis of a bullet's start; 1.5 once he starts
  float raycastDistance = 0.5f;  // m of the ground probe
  engine::Ref<engine::Slider> HealthSlider;
  engine::Ref<engine::NavMeshAgent> Agent;
  engine::Ref<engine::GameObject> Hips;  // ragdoll root
  engine::Ref<engine::ParticleSystem> FlashGun;
  engine::Ref<engine::GameObject> Npc_Bullet;  // template with a rigid body and Npc_Bullet
  engine::Ref<engine::GameObject> ShootPos;     // muzzle
  engine::AssetRef<engine::AudioClip> GunShot;
  std::vector<engine::AssetRef<engine::AudioClip>> ScreamSoundsMan;

  void Fields(engine::FieldVisitor& v) override;

  // One player bullet or punch.
  void RecivePlayerBullets();
  void DeadWithPlayer();
  bool IsDead() const { return IsDead_; }
  bool IsReloading() const { return IsReloading_; }
  bool IsGrounded() const { return IsGrounded_; }

  void ReceiveHit(const DamageHit& hit) override;
  bool LeavesMarks() const override { return false; }

 protected:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnDestroy() override;

 private:
  void Navigate(const engine::Vec3& player);
  void Shooting();
  engine::Routine ReloadAfterBurst();
  engine::Routine ResumeShooting();
  void SetRagdoll(bool on);
  void PlayScreamSound();
  void ShowHealth();

  PlayerTarget player_;
  engine::Ref<engine::Animator> Anim_;
  engine::Ref<engine::AudioSource> Audio_;
  float ShootTimer_ = 0;
  bool IsReloading_ = false;
  bool IsDead_ = false;
  bool IsGrounded_ = false;
};

}  // namespace game

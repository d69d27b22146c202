#pragma once
// A pedestrian's death: shot, punched, blown up or run over (by a "Player" body faster than
// 5 m/s) it goes limp (the ragdoll under `Hips` takes over from the animator), screams half
// a second later, sends everyone within 50 m running and counts as one kill; four seconds
// on the traffic takes it back. Each time the traffic brings it out again it is whole.
#include <vector>

#include "character/combat/DamageReceiver.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class Npc_Functions final : public engine::Component, public DamageReceiver {
  ENGINE_COMPONENT(Npc_Functions)

 public:
  static constexpr float kRunOverSpeed = 5.f;     // m/s
  static constexpr float kScreamDelay = 0.5f;     // s
  static constexpr float kBodyStaysSeconds = 4.f;

  engine::Ref<engine::GameObject> Hips;
  bool Woman = false;
  std::vector<engine::AssetRef<engine::AudioClip>> ScreamSoundsMan;
  std::vector<engine::AssetRef<engine::AudioClip>> ScreamSoundsWoman;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Hips);
    FIELD(v, Woman);
    FIELD(v, ScreamSoundsMan);
    FIELD(v, ScreamSoundsWoman);
  }

  // Dies, once: later calls on the body do nothing.
  void DeadWithBulletTank();
  bool IsDead() const { return dead_; }

  void ReceiveHit(const DamageHit&) override { DeadWithBulletTank(); }
  bool LeavesMarks() const override { return false; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void SetRagdoll(bool on);
  void PlayScreamSound();
  engine::Routine DisableWalkerAfterDeath();

  bool dead_ = false;
};

}  // namespace game

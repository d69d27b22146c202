#pragma once
// A police car of the chase. Its CarAI drives it to the player; once stopped near the
// player it turns the driver off for good and, 2 s later, lets two policemen out. Left
// more than 150 m behind it leaves the chase and goes. Bullets smoke it (15 hits), set it
// alight (40) and blow it up (50); a shell wrecks it at once. A wreck leaves the chase,
// reports one kill, whatever hits it next, and is gone 8 s later.
#include <vector>

#include "character/combat/DamageReceiver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "world/police/CarAI.h"
#include "world/police/PlayerTarget.h"

namespace game {

class PoliceCarAIV3 final : public engine::Component, public DamageReceiver {
  ENGINE_COMPONENT(PoliceCarAIV3)

 public:
  static constexpr int kSmokeHits = 15;
  static constexpr int kFlameHits = 40;
  static constexpr int kExplodeHits = 50;
  static constexpr float kBlastRadius = 8.f;    // m within which the player is hurt
  static constexpr float kBlastDamage = 70.f;   // health
  static constexpr float kGoneDistance = 150.f;  // m from the player
  static constexpr float kLetOutDelay = 2.f;    // s after stopping
  static constexpr float kWreckLife = 8.f;      // s a wreck stays

  engine::AssetRef<engine::AudioClip> ExplosionSound;
  engine::Ref<engine::GameObject> ExplosionTemplate;
  engine::Ref<engine::GameObject> ExlosSmoke;
  engine::Ref<engine::GameObject> ExplosFlamor;
  engine::Ref<engine::GameObject> NightLights;
  std::vector<engine::Ref<engine::GameObject>> DestroyedObj;   // wreck parts
  std::vector<engine::Ref<engine::GameObject>> DefaultPosition;  // rest pose of each wreck part
  std::vector<engine::Ref<engine::GameObject>> DefaultObj;     // intact parts
  engine::Ref<engine::GameObject> Npc_PoliceMan;  // template of a policeman let out
  engine::Ref<engine::GameObject> PatrolExitPosRight, PatrolExitPosLeft;

  void Fields(engine::FieldVisitor& v) override;

  void ReceveBullet();
  void DestroyWithBulletTank();
  int HitCount() const { return HitCount_; }
  bool IsDestroyed() const { return IsDestroyed_; }
  bool PatrolsExited() const { return PatrolsExited_; }

  void ReceiveHit(const DamageHit& hit) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine LetPatrolsOut();

  engine::Ref<CarAI> CarAIDriver_;
  PlayerTarget player_;
  engine::Ref<engine::AudioSource> Audio_;
  int HitCount_ = 0;
  bool IsDestroyed_ = false;
  bool PatrolsExited_ = false;
};

}  // namespace game

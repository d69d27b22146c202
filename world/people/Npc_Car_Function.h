#pragma once
// A traffic car that can be shot to a wreck: it smokes from the 15th bullet, burns from the
// 40th and at the 50th explodes (hurting a player within 8 m) and is left in the street as
// a wreck, counted as one kill; a tank shell's blast wrecks it at once. Bullets on a wreck,
// and fists, do nothing. Each time the traffic brings the car out again it is whole.
#include <vector>

#include "character/combat/DamageReceiver.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class Npc_Car_Function final : public engine::Component, public DamageReceiver {
  ENGINE_COMPONENT(Npc_Car_Function)

 public:
  static constexpr int kSmokeHits = 15;
  static constexpr int kFlameHits = 40;
  static constexpr int kExplodeHits = 50;
  static constexpr float kBlastRadius = 8.f;  // m
  static constexpr float kBlastDamage = 70.f;

  engine::AssetRef<engine::AudioClip> ExplosionSound;
  engine::Ref<engine::GameObject> ExplosionTemplate;
  engine::Ref<engine::GameObject> ExlosSmoke;
  engine::Ref<engine::GameObject> ExplosFlamor;
  engine::Ref<engine::GameObject> NightLights;
  std::vector<engine::Ref<engine::GameObject>> DestroyedObj;   // wreck parts, hidden while whole
  std::vector<engine::Ref<engine::GameObject>> DefaultPosition;  // each wreck part's rest pose
  std::vector<engine::Ref<engine::GameObject>> DefaultObj;     // the whole car's parts

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, ExplosionSound);
    FIELD(v, ExplosionTemplate);
    FIELD(v, ExlosSmoke);
    FIELD(v, ExplosFlamor);
    FIELD(v, NightLights);
    FIELD(v, DestroyedObj);
    FIELD(v, DefaultPosition);
    FIELD(v, DefaultObj);
  }

  void ReceveBullet();
  // Wrecks the car at once (a shell's blast); a wreck stays one.
  void DestroyWithBulletTank();
  int HitCount() const { return hitCount_; }
  bool IsDestroyed() const { return destroyed_; }

  void ReceiveHit(const DamageHit& hit) override {
    if (hit.kind == DamageHit::Kind::Shell) {
      DestroyWithBulletTank();
    } else if (hit.kind != DamageHit::Kind::Fist) {
      ReceveBullet();
    }
  }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void Explode();

  int hitCount_ = 0;
  bool destroyed_ = false;
  engine::Ref<engine::GameObject> explosion_;  // the last blast, parented to the car
};

}  // namespace game

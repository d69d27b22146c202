#pragma once
// The tank's ammunition kinds, loaded once per run from the resource
// "Tormund Assets/Tormund_Ammunation". The gun reads a kind's shell, reload time, muzzle
// velocity, recoil and smokes; the shell carries its own blast settings.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace game {

struct TankAmmunation {
  engine::Ref<engine::GameObject> projectile;  // template with a body and a Tormund_Projectile
  float reloadTime = 3;                        // s between shots
  int velocity = 250;                          // m/s at the muzzle
  int recoilForce = 50000;                     // N·s on the hull
  engine::Ref<engine::GameObject> explosionTemplate;
  float explosionForce = 20000;                // N
  float explosionRadius = 5;                   // m
  float lifeTimeOfTheProjectile = 5;           // s
  engine::AssetRef<engine::AudioClip> fireSoundClip;
  engine::Ref<engine::GameObject> groundSmoke;  // template, may be none
  engine::Ref<engine::GameObject> fireSmoke;    // template, may be none
  void Fields(engine::FieldVisitor& v);
};

class Tormund_Ammunation final : public engine::Asset {
 public:
  static constexpr const char* kResourcePath = "Tormund Assets/Tormund_Ammunation";

  const char* AssetKind() const override { return "Tormund_Ammunation"; }
  void Fields(engine::FieldVisitor& v) override { FIELD(v, ammunations); }

  // The run's asset: the resource, or an empty list (reported once) when it cannot be loaded.
  static const Tormund_Ammunation& Instance();

  std::vector<TankAmmunation> ammunations;
};

}  // namespace game

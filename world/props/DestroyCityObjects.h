#pragma once
// A city prop (lamp post, bench, hydrant, fence, bin) that breaks into the pre-broken pieces
// kept inactive below it: a "Player" body striking it faster than 5 m/s, a bullet or a tank
// shell hides the whole model, lets the pieces fall apart and removes it all 3 s later. The
// whole model's colliders go with it, so nothing invisible is left standing among the pieces.
#include "character/combat/DamageReceiver.h"
#include "engine/core/Component.h"

namespace game {

class DestroyCityObjects final : public engine::Component, public DamageReceiver {
  ENGINE_COMPONENT(DestroyCityObjects)

 public:
  static constexpr float kBreakingSpeed = 5;  // m/s; only a faster impact breaks it
  static constexpr float kRemoveSeconds = 3;  // s from the break until the prop and pieces go

  // Breaks the prop at once; a broken prop stays broken.
  void DestroyWithBulletTank();
  bool Broken() const { return broken_; }

  void ReceiveHit(const DamageHit& hit) override {
    if (hit.kind != DamageHit::Kind::Fist) DestroyWithBulletTank();
  }

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool broken_ = false;
};

}  // namespace game

#pragma once
// A policeman's bullet: gone after 5 s or at the first thing it touches. Touching the
// on-foot character costs the player `DecraseHealth`.
#include "engine/core/Component.h"

namespace game {

class Npc_Bullet final : public engine::Component {
  ENGINE_COMPONENT(Npc_Bullet)

 public:
  static constexpr float kLifeSeconds = 5.f;

  float DecraseHealth = 5;  // health taken from the player on a hit

  void Fields(engine::FieldVisitor& v) override { FIELD(v, DecraseHealth); }

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void Strike(engine::GameObject& what);
  bool spent_ = false;  // several contacts in one step hurt once
};

}  // namespace game

#pragma once
// The tank's shell: it explodes on its first contact, or when its life time runs out. The
// blast throws out the explosion effect, sets loose and pushes every body within 5 m, and
// wrecks or kills what those bodies carry through their damage receivers. A shell explodes
// once, however many contacts arrive together, and each body in reach is pushed and hit once.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class Tormund_Projectile final : public engine::Component {
  ENGINE_COMPONENT(Tormund_Projectile)

 public:
  static constexpr float kBlastReach = 5;        // m searched for bodies, whatever explosionRadius says
  static constexpr float kUpwardsModifier = 0.3f;
  static constexpr float kEnabledForce = 20000;  // N, set each time the shell is enabled
  static constexpr float kEnabledRadius = 5;     // m

  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<engine::GameObject> explosionTemplate;
  float explosionForce = 300000;  // N
  float explosionRadius = 5;      // m
  int lifeTimeOfTheBullet = 5;    // s

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, rigid);
    FIELD(v, explosionTemplate);
    FIELD(v, explosionForce);
    FIELD(v, explosionRadius);
    FIELD(v, lifeTimeOfTheBullet);
  }

  void Explode();
  bool Exploded() const { return exploded_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  float lifeTimer_ = 0;  // s
  bool exploded_ = false;
};

}  // namespace game

#pragma once
// The projectile a weapon spawns at its muzzle. It flies to the aim point (`FinalPoint`) by
// its own velocity (`Physics`), by steps toward the point (`Calculated`) or by being put
// there at once (`Teleport`); after a miss it flies straight on. On its first collision it
// calls the struck object's damage receivers, leaves an impact effect and (unless it is a
// `Physics` bullet or the struck object is a person) a bullet hole, and is destroyed. It is
// also removed 0.2 s after arriving and, by the weapon, 10 s after its spawn. A bullet whose
// name holds "RPGBullet" is a rocket: striking within 5 m of the character costs it 50 health.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace game {

enum class BulletMovement { Physics = 0, Calculated = 1, Teleport = 2 };

class Bullet final : public engine::Component {
  ENGINE_COMPONENT(Bullet)

 public:
  static constexpr float kRocketHarmRadius = 5;  // m
  static constexpr float kRocketHarm = 50;       // health
  static constexpr float kEffectSeconds = 2;
  static constexpr float kHoleSeconds = 4;
  static constexpr float kAfterArrivalSeconds = 0.2f;

  float BulletVelocity = 300;                              // m/s
  engine::Ref<engine::GameObject> DestroyBulletParticle;   // impact effect template
  engine::Ref<engine::GameObject> BulletHole;              // decal template
  BulletMovement MovementType = BulletMovement::Calculated;

  // Set by the weapon before the bullet's first step.
  engine::Vec3 FinalPoint{0.f};             // the aim ray's hit point
  engine::Vec3 DestroyBulletRotation{0.f};  // the aim ray's hit normal
  // The aim ray struck something: a hit at the world origin is a target like any other.
  bool HasTarget = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, BulletVelocity);
    FIELD(v, DestroyBulletParticle);
    FIELD(v, BulletHole);
    FIELD(v, MovementType);
  }

  void Aim(const engine::Vec3& point, const engine::Vec3& normal);
  bool IsRocket() const;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void Strike(engine::GameObject& struck);
  void HarmPlayerNearRocket() const;

  engine::Ref<engine::Rigidbody> body_;
  bool removalPending_ = false;
  bool struck_ = false;
};

}  // namespace game

#pragma once
// A crate, barrel, target or pane that breaks: a bullet touching it, or a body striking it
// faster than 5 m/s, swaps it for its broken copy (`FracturedObject`), which is removed
// after `TimeToDestroy`. It breaks once, however many hits arrive in one step.
#include "engine/core/Component.h"

namespace game {

class DestructibleObject final : public engine::Component {
  ENGINE_COMPONENT(DestructibleObject)

 public:
  static constexpr float kBreakingSpeed = 5;  // m/s; only a faster impact breaks it

  engine::Ref<engine::GameObject> FracturedObject;  // template of the broken version
  engine::Vec3 PositionOffset{0.f};                 // m
  float TimeToDestroy = 15;                         // s the broken copy stays
  bool DoSlowmotionWhenDestroy = false;
  bool DoSlowmotionWhenPlayerIsJumping = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, FracturedObject);
    FIELD(v, PositionOffset);
    FIELD(v, TimeToDestroy);
    FIELD(v, DoSlowmotionWhenDestroy);
    FIELD(v, DoSlowmotionWhenPlayerIsJumping);
  }

  bool Broken() const { return broken_; }
  void Break();

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool broken_ = false;
};

}  // namespace game

#pragma once
// The legs of a pedestrian of the traffic: the sidewalk walker on the same object asks it
// to walk (throttle less brake, times `speedMultiplier`, in m/s of the walk blend) and to
// turn (its steering, in 45° units); the animator plays the walk, the run and the turns,
// and their root motion moves the person. Walks and runs carry no turn of their own, so
// while in them the person turns at the animator's "AngularSpeed". The body stands on the
// walkway's height.
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorHooks.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/PedestrianWalker.h"
#include "world/people/PedestrianLocomotion.h"

namespace game {

class PedestrianController final : public engine::Component, public engine::AnimatorMoveHandler {
  ENGINE_COMPONENT(PedestrianController)

 public:
  static constexpr float kWalkMultiplier = 1.5f;
  static constexpr float kPanicMultiplier = 5.f;
  static constexpr float kPanicRadius = 50.f;  // m round a death in which people run

  engine::Ref<engine::Animator> animator;  // none: this object's
  float speedMultiplier = kWalkMultiplier;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, animator);
    FIELD(v, speedMultiplier);
  }

  // The lane AI's update: steering −1 … 1 (right positive), brake and throttle 0 … 1.
  void OnAIUpdate(float steering, float brake, float throttle, bool upsideDown);
  // The person's velocity in its own axes.
  engine::Vec3 GetLocalVelocity() const;
  // Everyone within `kPanicRadius` of `centre` runs until brought out again.
  static void PanicAround(const engine::Vec3& centre);
  float Speed() const { return speed_; }
  float Direction() const { return direction_; }

  void OnAnimatorMove() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  float speed_ = 0;
  float direction_ = 0;
  std::optional<PedestrianLocomotion> locomotion_;
  engine::Ref<engine::Rigidbody> rigidBody_;
  engine::Ref<engine::PedestrianWalker> walker_;
};

}  // namespace game

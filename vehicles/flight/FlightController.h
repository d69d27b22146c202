#pragma once
// The flight model the helicopter and the jetpack share: a lift that fades with height, a
// forward push and a smoothed yaw from a two-axis move input, a tilt of the flown body from
// that input, and an engine force the player raises and lowers. The held controls arrive
// from the ControlPanel each physics step; move and turn act only in the air.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "shell/ui/ControlPanel.h"

namespace game {

class FlightController : public engine::Component {
 public:
  static constexpr float kMaxEngineForce = 120.f;

  engine::Ref<engine::AudioSource> HelicopterSound;
  engine::Ref<game::ControlPanel> ControlPanel;
  engine::Ref<engine::Rigidbody> HelicopterModel;  // the body that is flown
  float TurnForce = 3.f;
  float ForwardForce = 10.f;       // m/s² at full forward input
  float ForwardTiltForce = 20.f;   // degrees at full forward input
  float TurnTiltForce = 30.f;      // degrees at full sideways input
  float EffectiveHeight = 100.f;   // m where the lift is gone
  float turnTiltForcePercent = 1.5f;
  float turnForcePercent = 1.3f;

  float EngineForce() const { return engineForce_; }
  void SetEngineForce(float value);
  bool IsOnGround() const { return !contacts_.empty(); }
  engine::Vec2 hMove() const { return hMove_; }
  engine::Vec2 hTilt() const { return hTilt_; }

  // The share of full lift at `height`: 1 on the ground, none from `effectiveHeight` up.
  static float LiftFactor(float height, float effectiveHeight);
  // The yaw the move input asks for, before smoothing.
  static float TurnFor(engine::Vec2 move, float turnForce, float turnTiltForcePercent);

  // One delivery of the held controls.
  void KeyPressed(const std::vector<PressedKeyCode>& codes);

 protected:
  // What differs between the crafts.
  struct Figures {
    float speedUpStep;    // engine force per delivery of SpeedUp
    float speedDownStep;  // engine force per delivery of SpeedDown
    float pitchCap;       // highest sound pitch
  };
  virtual Figures figures() const = 0;
  virtual void EngineForceChanged(float) {}
  virtual void GroundChanged(bool) {}

  void FlightFields(engine::FieldVisitor& v);
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  void Touch(engine::Collider* other, bool touching);

  float engineForce_ = 0;
  engine::Vec2 hMove_{0.f};
  engine::Vec2 hTilt_{0.f};
  float turnForce_ = 0;
  // Every collider touched: the craft is on the ground while it rests on any of them.
  std::vector<engine::Ref<engine::Collider>> contacts_;
  engine::Ref<game::ControlPanel> subscribed_;
};

}  // namespace game

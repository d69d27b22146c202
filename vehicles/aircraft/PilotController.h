#pragma once
// Flies the aircraft. Each frame the throttle follows the on-screen lever (a lever at 0.2 or
// below counts as let go and bleeds the throttle off by throttleIncrement), roll and pitch
// come from the "PilotRoll" and "PilotPitch" axes and yaw follows roll; the propellers turn
// by the throttle in degrees and the engine's volume rises with it. Each physics step it
// pushes along the nose by EngineSpeed × throttle, turns the body by the three torques,
// lifts it by its speed × lift while it is below HeightEffective, and with the stick let go
// across levels the wings. The engine sound and the burners are on while it is enabled.
#include "engine/core/Component.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

class PilotController final : public engine::Component {
  ENGINE_COMPONENT(PilotController)

 public:
  // The propellers turn about their right (X), left (Y) or forward (Z) axis.
  enum FanDirection { X = 0, Y = 1, Z = 2 };
  static constexpr float kLeverDeadZone = 0.2f;
  static constexpr float kLevelRate = 0.5f;  // per second, of the remaining roll

  engine::Ref<engine::Scrollbar> Accselaration;  // the throttle lever, 0..1
  float HeightEffective = 0;                     // m; lift only below it
  float throttleIncrement = 0.1f;                // throttle lost per frame with the lever let go
  float EngineSpeed = 200;                       // N per unit of throttle
  float lift = 135;                              // N per m/s of speed
  float Yaw_Force = 0, Roll_Force = 0, Pitch_Force = 0;  // N m at full stick
  engine::Ref<engine::GameObject> Rotor1, Rotor2, Rotor3, Rotor4;
  engine::Ref<engine::GameObject> Borner1, Borner2;
  FanDirection RotateFanDirection = X;
  float throttle = 0;  // 0..100

  void Fields(engine::FieldVisitor& v) override;

  float RollInput() const { return rollInput_; }
  float PitchInput() const { return pitchInput_; }

  // The pure arithmetic of a frame and a step, for the controller and its tests.
  static float NextThrottle(float throttle, float lever, float increment);
  static float EngineVolume(float throttle, float effectVolume);
  static float Lift(float speed, float height, float heightEffective, float lift);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void SwitchParts(bool on);

  engine::Ref<engine::Rigidbody> rigid_;
  engine::Ref<engine::AudioSource> engineSound_;
  float effectVolume_ = 1;
  float rollInput_ = 0, pitchInput_ = 0, yawInput_ = 0;
};

}  // namespace game

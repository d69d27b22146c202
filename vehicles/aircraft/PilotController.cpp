/*
 * Turns stick and lever input into throttle, propeller spin, sound and forces. Update samples the
 * axes and settles the throttle; FixedUpdate reuses those stored values for however many physics
 * steps run until the next frame. The three static functions hold the arithmetic and touch no
 * state, while enabling and disabling go through one switch for sound and burners.
 */
#include "vehicles/aircraft/PilotController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "shell/save/DATA.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

void PilotController::Fields(engine::FieldVisitor& v) {
  FIELD(v, Accselaration);
  FIELD(v, HeightEffective);
  FIELD(v, throttleIncrement);
  FIELD(v, EngineSpeed);
  FIELD(v, lift);
  FIELD(v, Yaw_Force);
  FIELD(v, Roll_Force);
  FIELD(v, Pitch_Force);
  FIELD(v, Rotor1);
  FIELD(v, Rotor2);
  FIELD(v, Rotor3);
  FIELD(v, Rotor4);
  FIELD(v, Borner1);
  FIELD(v, Borner2);
  FIELD(v, RotateFanDirection);
  FIELD(v, throttle);
}

// The lever sets the throttle outright rather than nudging it: 0.5 gives 50 at once. Let go, with
// an increment of 0.1, 50 becomes 49.9 on the next call, and the clamp stops the fall at 0.
float PilotController::NextThrottle(float throttle, float lever, float increment) {
  const float next = lever > kLeverDeadZone ? lever * 100 : throttle - increment;
  return math::Clamp(next, 0.f, 100.f);
}

// The effect volume is a ceiling, not a scale: with 0.5, a throttle of 30 plays at 0.3 and a
// throttle of 80 at 0.5.
float PilotController::EngineVolume(float throttle, float effectVolume) {
  return math::Clamp(throttle * 0.01f, 0.f, effectVolume);
}

float PilotController::Lift(float speed, float height, float heightEffective, float lift) {
  return height < heightEffective ? speed * lift : 0.f;
}

void PilotController::Awake() {
  rigid_ = GetComponent<engine::Rigidbody>();
  engineSound_ = GetComponent<engine::AudioSource>();
  // Read once, so a volume changed later does not reach an aircraft that is already awake.
  effectVolume_ = DATA::GetFloat("EffectVol");
}

void PilotController::OnEnable() { SwitchParts(true); }
void PilotController::OnDisable() { SwitchParts(false); }

void PilotController::SwitchParts(bool on) {
  if (engine::AudioSource* sound = engineSound_.Get()) {
    sound->SetEnabled(on);
    // A source that is already playing is left alone, so its sound does not start over.
    if (on && !sound->IsPlaying()) sound->Play();
  }
  for (const auto* burner : {&Borner1, &Borner2})
    if (engine::GameObject* b = burner->Get(); b != nullptr && b->ActiveSelf() != on) b->SetActive(on);
}

void PilotController::Update() {
  rollInput_ = engine::Input::GetAxis("PilotRoll");
  pitchInput_ = engine::Input::GetAxis("PilotPitch");
  yawInput_ = rollInput_;
  const float lever = Accselaration ? Accselaration->value() : 0.f;
  throttle = NextThrottle(throttle, lever, throttleIncrement);
  for (const auto* rotor : {&Rotor1, &Rotor2, &Rotor3, &Rotor4}) {
    engine::GameObject* r = rotor->Get();
    if (r == nullptr) continue;
    const Vec3 axis = RotateFanDirection == X ? Vec3(1, 0, 0) : RotateFanDirection == Y ? Vec3(-1, 0, 0) : Vec3(0, 0, 1);
    r->transform().SetLocalRotation(r->transform().LocalRotation() * math::AngleAxis(throttle, axis));
  }
  if (engine::AudioSource* sound = engineSound_.Get()) sound->SetVolume(EngineVolume(throttle, effectVolume_));
}

void PilotController::FixedUpdate() {
  engine::Rigidbody* body = rigid_.Get();
  if (body == nullptr) return;
  const engine::Transform& t = transform();
  body->AddForce(t.Forward() * (EngineSpeed * throttle));
  body->AddTorque(t.Up() * (yawInput_ * Yaw_Force));
  body->AddTorque(t.Right() * (pitchInput_ * Pitch_Force));
  body->AddTorque(-t.Forward() * (rollInput_ * Roll_Force));
  body->AddForce(Vec3(0, 1, 0) * Lift(math::Magnitude(body->Velocity()), t.Position().y, HeightEffective, lift));
  // Yaw is a copy of roll, so the slightest stick across stops the levelling. The target keeps
  // pitch and heading and drops only the roll; a delta of 0.02 s closes 1% of what remains.
  if (yawInput_ == 0) {
    const Vec3 e = t.EulerAngles();
    transform().SetRotation(math::Slerp(t.Rotation(), math::Euler(e.x, e.y, 0), engine::Time::DeltaTime() * kLevelRate));
  }
}

}  // namespace game
